// A see-through copy drawn with exact arithmetic. SDL's software blitter
// blends by shifting instead of dividing by 255, so a picture drawn at, say,
// 49 % opacity comes out about one step too dark on every channel. Offscreen
// frames are what the screenshots and the pixel tests read, and what Tiled's
// renderer is compared with, so see-through copies there go through this
// instead: source over destination, rounded to the nearest value.
#pragma once

#include <SDL.h>

namespace desktop {

// Copies `src` of `picture` onto `dst` of `frame` (both RGBA32), sampling the
// nearest source pixel, tinted by `tint` (r, g, b and opacity), mirrored by
// flipU / flipV, and clipped to `clip`.
void blendCopyExact(const SDL_Surface& picture, const SDL_Rect& src, SDL_Surface& frame, const SDL_Rect& dst,
                    const SDL_Rect& clip, SDL_Color tint, bool flipU, bool flipV);

}  // namespace desktop
