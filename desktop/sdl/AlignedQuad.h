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

// The pixels of a texture tw x th from (u0, v0) to (u1, v1), rounded to
// whole pixels as the copies take them.
SDL_Rect texturePixels(float u0, float v0, float u1, float v1, int tw, int th);

// A textured rectangle turned by any angle, as SDL_RenderCopyEx takes it: the
// texture range drawn into dst (the rectangle before turning, about its
// centre), turned clockwise on screen by `degrees`, mirrored top to bottom
// first when flipV (a left-right mirror is a half turn of that).
struct TurnedQuad {
    SDL_FRect dst;
    double degrees;
    bool flipV;
    float u0, v0, u1, v1;
    SDL_Color color;
};

// True when six vertices (laid out as for findAlignedQuad) form a rectangle
// of one colour, turned by any angle, whose texture runs along its sides.
bool findTurnedQuad(const SDL_Vertex* six, TurnedQuad& quad);

}  // namespace desktop
