// The window test's eyes: grabs what an X window shows into a PNG, and
// compares such a picture with the driver's offscreen shot of the same
// frame, allowing for the window's scaling.
//
//   window_shot grab WINDOW_ID OUT.png
//   window_shot compare WINDOW.png DESIGN.png [--integer] [--exact] [--region X Y W H]
//   window_shot shift IN.png OUT.png X Y W H
//
// compare lays the 640 x 960 design area out in the window picture as the
// game does (show-all, or the largest whole-number scale with --integer),
// samples the window at the centre of every design pixel, and passes (exit
// 0) when the mean difference per channel is small and few pixels differ a
// lot: a walking hero or a flickering torch may differ, a cropped, shifted
// or wrongly scaled picture may not. It prints what it measured. --region
// compares only that rectangle of design pixels (from the top left), for a
// small mark that the whole picture's allowance would let pass unseen.
// --exact is for a window that shows the very frame of the shot: only
// rounding may differ, and a label drawn one pixel row off fails.
//
// shift moves a rectangle of a picture one pixel row down (the row above
// it fills the gap), to show that --exact catches text drawn a row off.
#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop/sdl/ShowAllMapping.h"

namespace {

constexpr double kMaxMeanDifference = 12.0;  // of 255, per channel
constexpr double kMaxFarOff = 0.04;          // share of pixels off by more than kFarOff
constexpr int kFarOff = 96;
// --exact: blending rounds differently in OpenGL and in the software
// renderer, by a step or two; a pixel further off than kRounding is a
// pixel that shows something else, and at most kMaxStrayShare may.
constexpr int kRounding = 8;
constexpr double kMaxStrayShare = 0.0001;

int grab(const char* id, const char* out) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_shot: no X display\n");
        return 2;
    }
    const Window window = static_cast<Window>(std::strtoul(id, nullptr, 0));
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 2;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "window_shot: cannot read window %s\n", id);
        return 2;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < image->height; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            row[4 * x + 0] = static_cast<Uint8>((pixel & image->red_mask) >> 16);
            row[4 * x + 1] = static_cast<Uint8>((pixel & image->green_mask) >> 8);
            row[4 * x + 2] = static_cast<Uint8>(pixel & image->blue_mask);
            row[4 * x + 3] = 255;
        }
    }
    const int saved = IMG_SavePNG(surface, out);
    SDL_FreeSurface(surface);
    XDestroyImage(image);
    XCloseDisplay(display);
    std::printf("grabbed %dx%d\n", attributes.width, attributes.height);
    return saved == 0 ? 0 : 2;
}

SDL_Surface* loadRgba(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

const Uint8* pixelAt(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
}

struct DesignRect {
    int x = 0, y = 0, w = 1 << 20, h = 1 << 20;
    bool has(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

int compare(const char* windowPath, const char* designPath, bool integer, bool exact, const DesignRect& region) {
    SDL_Surface* window = loadRgba(windowPath);
    SDL_Surface* design = loadRgba(designPath);
    if (!window || !design) {
        std::fprintf(stderr, "window_shot: cannot read the pictures\n");
        return 2;
    }
    const desktop::ShowAllMapping mapping = integer ? desktop::ShowAllMapping::wholeNumberScale(window->w, window->h)
                                                    : desktop::ShowAllMapping(window->w, window->h);
    double total = 0;
    long farOff = 0;
    long count = 0;
    long beyondRounding = 0;
    for (int y = 0; y < design->h; ++y) {
        for (int x = 0; x < design->w; ++x) {
            if (!region.has(x, y)) continue;
            // Design pixel (x, y) from the top: its centre in design points.
            const eng::Vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(design->h - y) - 0.5f);
            const eng::Vec2 at = mapping.designToPixel(point);
            const int wx = static_cast<int>(at.x);
            const int wy = static_cast<int>(at.y);
            if (wx < 0 || wy < 0 || wx >= window->w || wy >= window->h) continue;
            const Uint8* a = pixelAt(window, wx, wy);
            const Uint8* b = pixelAt(design, x, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c]));
                total += d;
                if (d > worst) worst = d;
            }
            if (worst > kFarOff) ++farOff;
            if (worst > kRounding) ++beyondRounding;
            ++count;
        }
    }
    const desktop::PixelRect& v = mapping.getViewport();
    const double mean = count ? total / (3.0 * count) : 255.0;
    const double share = count ? static_cast<double>(farOff) / count : 1.0;
    const double stray = count ? static_cast<double>(beyondRounding) / count : 1.0;
    std::printf("window %dx%d, design area at %d,%d %dx%d (scale %.3f): mean difference %.2f, far off %.2f%%, "
                "%ld pixels off by more than %d\n",
                window->w, window->h, v.x, v.y, v.w, v.h, mapping.getScale(), mean, 100.0 * share, beyondRounding,
                kRounding);
    SDL_FreeSurface(window);
    SDL_FreeSurface(design);
    if (exact) return stray <= kMaxStrayShare ? 0 : 1;
    return mean <= kMaxMeanDifference && share <= kMaxFarOff ? 0 : 1;
}

int shiftDown(const char* in, const char* out, const DesignRect& rect) {
    SDL_Surface* picture = loadRgba(in);
    if (!picture) {
        std::fprintf(stderr, "window_shot: cannot read %s\n", in);
        return 2;
    }
    const int x0 = std::max(0, rect.x);
    const int x1 = std::min(picture->w, rect.x + rect.w);
    // From the bottom up, so every row takes the one above it as it was.
    for (int y = std::min(picture->h, rect.y + rect.h) - 1; y > std::max(0, rect.y); --y) {
        auto* row = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
        std::memcpy(row + 4 * x0, row - picture->pitch + 4 * x0, 4 * static_cast<size_t>(std::max(0, x1 - x0)));
    }
    const int saved = IMG_SavePNG(picture, out);
    SDL_FreeSurface(picture);
    return saved == 0 ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "grab") return grab(argv[2], argv[3]);
    if (argc >= 4 && std::string(argv[1]) == "compare") {
        bool integer = false;
        bool exact = false;
        DesignRect region;
        bool ok = true;
        for (int i = 4; i < argc && ok; ++i) {
            const std::string arg = argv[i];
            if (arg == "--integer") {
                integer = true;
            } else if (arg == "--exact") {
                exact = true;
            } else if (arg == "--region" && i + 4 < argc) {
                region = DesignRect{std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]),
                                std::atoi(argv[i + 4])};
                i += 4;
            } else {
                ok = false;
            }
        }
        if (ok) return compare(argv[2], argv[3], integer, exact, region);
    }
    if (argc == 8 && std::string(argv[1]) == "shift") {
        return shiftDown(argv[2], argv[3], DesignRect{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                                                      std::atoi(argv[7])});
    }
    std::fprintf(stderr,
                 "usage: window_shot grab WINDOW_ID OUT.png | compare WINDOW.png DESIGN.png [--integer] [--exact] "
                 "[--region X Y W H] | shift IN.png OUT.png X Y W H\n");
    return 2;
}
