#include "desktop/sdl/ExactBlend.h"

#include <algorithm>
#include <cstdint>

namespace desktop {

void blendCopyExact(const SDL_Surface& picture, const SDL_Rect& src, SDL_Surface& frame, const SDL_Rect& dst,
                    const SDL_Rect& clip, SDL_Color tint, bool flipU, bool flipV) {
    SDL_Rect area;
    const SDL_Rect whole{0, 0, frame.w, frame.h};
    SDL_Rect bounds;
    if (!SDL_IntersectRect(&clip, &whole, &bounds) || !SDL_IntersectRect(&dst, &bounds, &area)) return;
    const int mod[3] = {tint.r, tint.g, tint.b};
    for (int y = area.y; y < area.y + area.h; ++y) {
        int j = (y - dst.y) * src.h / dst.h;
        if (flipV) j = src.h - 1 - j;
        const int sy = std::clamp(src.y + j, 0, picture.h - 1);
        const auto* row = static_cast<const uint8_t*>(picture.pixels) + static_cast<size_t>(sy) * picture.pitch;
        auto* out = static_cast<uint8_t*>(frame.pixels) + static_cast<size_t>(y) * frame.pitch;
        for (int x = area.x; x < area.x + area.w; ++x) {
            int i = (x - dst.x) * src.w / dst.w;
            if (flipU) i = src.w - 1 - i;
            const uint8_t* s = row + static_cast<size_t>(std::clamp(src.x + i, 0, picture.w - 1)) * 4;
            uint8_t* d = out + static_cast<size_t>(x) * 4;
            // Alpha and colour in units of 1 / (255 * 255): exact integers.
            const int64_t alpha = static_cast<int64_t>(s[3]) * tint.a;
            if (alpha == 0) continue;
            const int64_t full = 255 * 255;
            for (int c = 0; c < 3; ++c) {
                // s * mod / 255 * alpha / full + d * (full - alpha) / full, rounded.
                const int64_t num = static_cast<int64_t>(s[c]) * mod[c] * alpha + d[c] * (full - alpha) * 255;
                const int64_t den = full * 255;
                d[c] = static_cast<uint8_t>((num + den / 2) / den);
            }
            d[3] = static_cast<uint8_t>((alpha * 255 + d[3] * (full - alpha) + full / 2) / full);
        }
    }
}

}  // namespace desktop
