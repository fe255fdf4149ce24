// Recognises the two triangles of an upright rectangle (on screen, whatever
// the texture's orientation in it) so the software renderer can draw it as
// one exact copy or fill. SDL's software triangle filler samples textures
// loosely (tiles lose their last row, stretched edges widen), while its
// rectangle copy is exact and much faster; rotated or skewed quads still go
// through triangles.
#pragma once

#include <SDL.h>

namespace desktop {

struct AlignedQuad {
    SDL_Rect dst;        // screen pixels, corners rounded to whole pixels
    float u0, v0, u1, v1;  // the texture range shown (u0 < u1, v0 < v1)
    // How the texture lies in dst: transposed means the texture's u runs
    // down the screen and v across it (a quarter turn).
    bool transposed;
    bool flipU;  // u decreases along its screen axis
    bool flipV;  // v decreases along its screen axis
    SDL_Color color;     // the same at every corner
};

// Looks at six vertices laid out as two triangles (a, b, c) and (c, b, d)
// sharing the diagonal b-c. True when they form an upright rectangle of one
// colour and, when textured, with an upright (or quarter-turned) texture
// range. Untextured quads ignore their texture coordinates.
bool findAlignedQuad(const SDL_Vertex* six, bool textured, AlignedQuad& quad);

}  // namespace desktop
