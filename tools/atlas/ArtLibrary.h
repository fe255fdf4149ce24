// Renders the text sources of the game's pixel art. A source (".art") is a
// short list of drawing directives over one shared palette; sources may build
// on other sources (a pressed button from its released picture, the loading
// picture from the hero), so the library renders on demand and caches.
//
// Directives, one a line ('#' starts a comment line):
//   size W H                  canvas size in art pixels (transparent)
//   scale N                   integer enlargement applied when the picture is written
//   from KEY                  start from another source's canvas (size and scale too)
//   fill K | rect X Y W H K   solid colour over the canvas / a rectangle
//   dither X Y W H K1 K2      checkerboard of two colours
//   pic X Y ... end           rows of palette keys placed at (X, Y); '.' leaves a pixel
//   copy SX SY W H DX DY [flipx] [flipy]          copy a block of this canvas
//   stamp KEY SX SY W H DX DY [flipx] [flipy]     overlay a block of another source
//   swap AB [CD ...]          recolour: every pixel of colour A becomes B
//   flipx | flipy             mirror the whole canvas
//   text X Y K N STRING       letter STRING with the pixel font, N art pixels per font pixel
//   outline K                 ring every opaque shape with colour K (4-neighbours)
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/atlas/ArtPalette.h"
#include "tools/atlas/PixelFont.h"
#include "tools/common/PngWriter.h"

namespace art {

struct Canvas {
    int width = 0;
    int height = 0;
    int scale = 1;
    std::vector<Rgba> pixels;

    void resizeCanvas(int w, int h) {
        width = w;
        height = h;
        pixels.assign(static_cast<size_t>(w) * h, Rgba{});
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void plot(int x, int y, Rgba c) {
        if (contains(x, y) && c.a != 0) at(x, y) = c;
    }

    // The picture as written: every art pixel becomes scale × scale pixels.
    tools::Image toImage() const;
};

class ArtLibrary {
public:
    // root is the art folder: it holds palette.txt, font.txt and the sources.
    bool openLibrary(const std::string& root, std::string& error);

    // Renders the source root/KEY.art (KEY like "frames/etc/rock_big").
    const Canvas* renderSource(const std::string& key, std::string& error);

    const std::string& root() const { return m_root; }

private:
    bool runDirectives(const std::string& key, Canvas& canvas, std::string& error);
    bool drawText(Canvas& canvas, int x, int y, Rgba color, int size, const std::string& text,
                  std::string& error) const;

    std::string m_root;
    Palette m_palette;
    PixelFont m_font;
    std::map<std::string, Canvas> m_done;
    std::set<std::string> m_busy;  // sources being rendered, to refuse cycles
};

}  // namespace art
