/*
 * Turns .art directive files into canvases and keeps each finished one for reuse. openLibrary must
 * succeed first, since drawing looks colours up in the palette and letters in the font.
 * renderSource answers from the cache or has runDirectives interpret the file line by line, and
 * 'from' and 'stamp' call back into renderSource for the sources they build on. Drawing works in
 * art pixels throughout; the scale is merely carried along until toImage enlarges the result.
 * Failures return false or null with a message in error.
 */
#include "tools/atlas/ArtLibrary.h"

#include <fstream>
#include <sstream>

namespace art {
namespace {

// Pixels outside src stay at the default transparent Rgba. With overlay they are skipped, because
// plot ignores alpha 0; without it they overwrite dst, so a plain copy can also erase.
void blitBlock(const Canvas& src, int sx, int sy, int w, int h, Canvas& dst, int dx, int dy,
               bool flipX, bool flipY, bool overlay) {
    // Read the block first so that copies within one canvas may overlap.
    std::vector<Rgba> block(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (src.contains(sx + x, sy + y)) block[static_cast<size_t>(y) * w + x] = src.at(sx + x, sy + y);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Mirroring picks the read position inside the block, so the destination rectangle
            // stays put. With w = 4 and flipX, x = 0 reads column 3 and x = 3 reads column 0.
            const int fx = flipX ? w - 1 - x : x;
            const int fy = flipY ? h - 1 - y : y;
            const Rgba c = block[static_cast<size_t>(fy) * w + fx];
            if (!dst.contains(dx + x, dy + y)) continue;
            if (overlay) dst.plot(dx + x, dy + y, c);
            else dst.at(dx + x, dy + y) = c;
        }
    }
}

// Reading to the end of the line without finding a word is success, so flags are optional. The
// outputs are only ever set to true, so the caller must start them at false.
bool readFlags(std::istringstream& fields, bool& flipX, bool& flipY) {
    std::string flag;
    while (fields >> flag) {
        if (flag == "flipx") flipX = true;
        else if (flag == "flipy") flipY = true;
        else return false;
    }
    return true;
}

}  // namespace

tools::Image Canvas::toImage() const {
    tools::Image image(width * scale, height * scale);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Integer division repeats each art pixel without smoothing: at scale 3, output
            // columns 6 to 8 all read art column 2.
            const Rgba c = at(x / scale, y / scale);
            uint8_t* p = image.at(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return image;
}

bool ArtLibrary::openLibrary(const std::string& root, std::string& error) {
    m_root = root;
    // Cached canvases were drawn with the previous palette and font, so they are dropped before
    // new ones load. This ends the life of every pointer renderSource handed out earlier.
    m_done.clear();
    m_busy.clear();
    return m_palette.loadPalette(root + "/palette.txt", error) && m_font.loadFont(root + "/font.txt", error);
}

// The returned pointer refers to the cache entry and is owned by the library. Map entries don't
// move when others are added, so it stays valid through later renders until openLibrary clears the
// cache.
const Canvas* ArtLibrary::renderSource(const std::string& key, std::string& error) {
    const auto done = m_done.find(key);
    if (done != m_done.end()) return &done->second;
    // A key that is still busy here was reached again through its own 'from' or 'stamp' chain.
    // Refusing it stops endless recursion.
    if (m_busy.count(key) != 0) {
        error = key + ": source refers to itself";
        return nullptr;
    }
    m_busy.insert(key);
    Canvas canvas;
    const bool ok = runDirectives(key, canvas, error);
    // The key is released on failure too; otherwise a second request would be reported as a cycle
    // instead of the real error. Failed canvases are not cached, so that request reads the file
    // again.
    m_busy.erase(key);
    if (!ok) return nullptr;
    return &(m_done[key] = std::move(canvas));
}

bool ArtLibrary::drawText(Canvas& canvas, int x, int y, Rgba color, int size, const std::string& text,
                          std::string& error) const {
    std::vector<char32_t> codes;
    if (!PixelFont::decodeUtf8(text, codes)) {
        error = "text is not UTF-8";
        return false;
    }
    int penX = x;
    for (char32_t code : codes) {
        // Letters are drawn as they are found, so a missing glyph leaves the earlier ones on the
        // canvas. runDirectives then fails and the canvas is discarded.
        const Glyph* glyph = m_font.findGlyph(code);
        if (glyph == nullptr) {
            error = "the pixel font has no glyph U+" + std::to_string(static_cast<unsigned long>(code));
            return false;
        }
        for (int gy = 0; gy < glyph->height; ++gy)
            for (int gx = 0; gx < glyph->width; ++gx)
                if (glyph->rows[gy][gx] == '#')
                    for (int k = 0; k < size * size; ++k)
                        canvas.plot(penX + gx * size + k % size, y + gy * size + k / size, color);
        // The extra 1 is a blank font column between letters, enlarged with the rest: a glyph 5
        // wide at size 2 advances the pen by 12.
        penX += (glyph->width + 1) * size;
    }
    return true;
}

bool ArtLibrary::runDirectives(const std::string& key, Canvas& canvas, std::string& error) {
    const std::string path = m_root + "/" + key + ".art";
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& message) {
        error = path + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };
    // '.' counts as a known key, so 'fill' or 'rect' with it clears pixels to transparent, while
    // 'text' with it draws nothing.
    auto keyColor = [&](const std::string& k, Rgba& out) {
        if (k.size() != 1 || !m_palette.hasKey(k[0])) return false;
        out = m_palette.colorOf(k[0]);
        return true;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string op;
        fields >> op;
        // Width 0 means no canvas exists yet. Later branches rely on this check when they index
        // pixels.
        if (op != "size" && op != "from" && canvas.width == 0) return fail("'size' or 'from' must come first");
        if (op == "size") {
            int w = 0, h = 0;
            if (!(fields >> w >> h) || w <= 0 || h <= 0 || w > 4096 || h > 4096) return fail("bad size");
            // Resizing also clears the pixels, so a later 'size' wipes what was drawn but keeps
            // the scale.
            canvas.resizeCanvas(w, h);
        } else if (op == "scale") {
            int s = 0;
            if (!(fields >> s) || s < 1 || s > 16) return fail("scale is 1 to 16");
            canvas.scale = s;
        } else if (op == "from") {
            std::string other;
            fields >> other;
            const Canvas* base = renderSource(other, error);
            // The error is passed on unchanged because it already names the source that failed,
            // which may lie several levels down. 'stamp' does the same.
            if (base == nullptr) return false;
            canvas = *base;
        } else if (op == "fill" || op == "rect" || op == "dither") {
            // 'fill' keeps these defaults and so shares the rectangle loop below, which clips to
            // the canvas pixel by pixel.
            int x = 0, y = 0, w = canvas.width, h = canvas.height;
            if (op != "fill" && !(fields >> x >> y >> w >> h)) return fail("expected X Y W H");
            std::string k1, k2;
            Rgba c1, c2;
            fields >> k1;
            if (!keyColor(k1, c1)) return fail("unknown colour '" + k1 + "'");
            if (op == "dither") {
                fields >> k2;
                if (!keyColor(k2, c2)) return fail("unknown colour '" + k2 + "'");
            }
            for (int yy = y; yy < y + h; ++yy)
                for (int xx = x; xx < x + w; ++xx)
                    if (canvas.contains(xx, yy))
                        canvas.at(xx, yy) = (op == "dither" && ((xx + yy) & 1)) ? c2 : c1;
        } else if (op == "pic") {
            int x = 0, y = 0;
            if (!(fields >> x >> y)) return fail("expected X Y");
            int row = 0;
            bool closed = false;
            // The rows come from the same stream and advance lineNo, which keeps error positions
            // right. Blank lines count as rows here, and '#' does not start a comment.
            while (std::getline(in, line)) {
                ++lineNo;
                if (line == "end") {
                    closed = true;
                    break;
                }
                for (size_t i = 0; i < line.size(); ++i) {
                    const char c = line[i];
                    // Blanks are skipped before the bounds check, so they may hang over the edge;
                    // a coloured pixel outside the canvas is an error rather than being clipped.
                    if (c == '.' || c == ' ') continue;
                    if (!m_palette.hasKey(c)) return fail(std::string("unknown colour '") + c + "'");
                    if (!canvas.contains(x + static_cast<int>(i), y + row)) return fail("picture leaves the canvas");
                    canvas.at(x + static_cast<int>(i), y + row) = m_palette.colorOf(c);
                }
                ++row;
            }
            if (!closed) return fail("'pic' without 'end'");
        } else if (op == "copy" || op == "stamp") {
            std::string other;
            if (op == "stamp") fields >> other;
            int sx, sy, w, h, dx, dy;
            if (!(fields >> sx >> sy >> w >> h >> dx >> dy) || w <= 0 || h <= 0) return fail("expected SX SY W H DX DY");
            bool flipX = false, flipY = false;
            if (!readFlags(fields, flipX, flipY)) return fail("flags are flipx and flipy");
            const Canvas* src = &canvas;
            if (op == "stamp") {
                src = renderSource(other, error);
                if (src == nullptr) return false;
            }
            const Canvas source = *src;  // renderSource may grow the cache
            // Only 'stamp' overlays. 'copy' replaces the target block, transparent pixels
            // included.
            blitBlock(source, sx, sy, w, h, canvas, dx, dy, flipX, flipY, op == "stamp");
        } else if (op == "swap") {
            std::string pair;
            std::vector<std::pair<Rgba, Rgba>> swaps;
            while (fields >> pair) {
                Rgba a, b;
                if (pair.size() != 2 || !keyColor(pair.substr(0, 1), a) || !keyColor(pair.substr(1, 1), b))
                    return fail("swap takes pairs of colour keys");
                swaps.emplace_back(a, b);
            }
            for (Rgba& p : canvas.pixels) {
                for (const auto& s : swaps) {
                    // Pixels are matched by colour value, not by key. Stopping at the first match
                    // changes each pixel at most once, so 'swap AB BA' exchanges two colours
                    // instead of turning B back into A.
                    if (p == s.first) {
                        p = s.second;
                        break;
                    }
                }
            }
        } else if (op == "flipx" || op == "flipy") {
            const Canvas source = canvas;
            blitBlock(source, 0, 0, canvas.width, canvas.height, canvas, 0, 0, op == "flipx", op == "flipy", false);
        } else if (op == "text") {
            int x, y, size;
            std::string k;
            Rgba c;
            if (!(fields >> x >> y >> k >> size) || size < 1) return fail("expected X Y K N STRING");
            if (!keyColor(k, c)) return fail("unknown colour '" + k + "'");
            std::string rest;
            std::getline(fields, rest);
            // Only the separating space is removed; further leading spaces belong to the text and
            // move it to the right.
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            std::string textError;
            if (!drawText(canvas, x, y, c, size, rest, textError)) return fail(textError);
        } else if (op == "outline") {
            std::string k;
            Rgba c;
            fields >> k;
            if (!keyColor(k, c)) return fail("unknown colour '" + k + "'");
            // Neighbours are tested on this snapshot. Testing the canvas being painted would let
            // new outline pixels count as shape and spread the ring further.
            const Canvas source = canvas;
            for (int y = 0; y < canvas.height; ++y) {
                for (int x = 0; x < canvas.width; ++x) {
                    if (source.at(x, y).a != 0) continue;
                    const int nx[4] = {x - 1, x + 1, x, x};
                    const int ny[4] = {y, y, y - 1, y + 1};
                    for (int i = 0; i < 4; ++i) {
                        if (source.contains(nx[i], ny[i]) && source.at(nx[i], ny[i]).a != 0) {
                            canvas.at(x, y) = c;
                            break;
                        }
                    }
                }
            }
        } else {
            return fail("unknown directive '" + op + "'");
        }
    }
    // Catches a file that holds nothing but comments or blank lines, which would otherwise cache a
    // canvas without pixels.
    if (canvas.width == 0) return fail("empty source");
    return true;
}

}  // namespace art
