#include "desktop/sdl/AlignedQuad.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// Positions are in pixels and texture coordinates are fractions of the texture, so each needs its
// own tolerance.
constexpr float kPixelSlack = 1e-3f;
constexpr float kUvSlack = 1e-6f;

bool same(float a, float b, float slack) { return std::fabs(a - b) <= slack; }

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b, bool textured) {
    const bool uvMatch =
        !textured || (same(a.tex_coord.x, b.tex_coord.x, kUvSlack) && same(a.tex_coord.y, b.tex_coord.y, kUvSlack));
    return same(a.position.x, b.position.x, kPixelSlack) && same(a.position.y, b.position.y, kPixelSlack) &&
           uvMatch && sameColor(a.color, b.color);
}

// The two triangles (a, b, c) and (c, b, d) share the diagonal b-c and
// one colour.
bool isOneColourQuad(const SDL_Vertex* six, bool textured) {
    const SDL_Vertex& a = six[0];
    if (!sameVertex(six[3], six[2], textured) || !sameVertex(six[4], six[1], textured)) return false;
    return sameColor(a.color, six[1].color) && sameColor(a.color, six[2].color) && sameColor(a.color, six[5].color);
}

}  // namespace

SDL_Rect texturePixels(float u0, float v0, float u1, float v1, int tw, int th) {
    const int sx = static_cast<int>(std::lround(u0 * tw));
    const int sy = static_cast<int>(std::lround(v0 * th));
    return SDL_Rect{sx, sy, static_cast<int>(std::lround(u1 * tw)) - sx, static_cast<int>(std::lround(v1 * th)) - sy};
}

bool findAlignedQuad(const SDL_Vertex* six, bool textured, AlignedQuad& quad) {
    const SDL_Vertex& a = six[0];
    const SDL_Vertex& b = six[1];
    const SDL_Vertex& c = six[2];
    const SDL_Vertex& d = six[5];
    if (!isOneColourQuad(six, textured)) return false;

    // a-b and a-c are the two sides from corner a; d is the far corner.
    const float abx = b.position.x - a.position.x, aby = b.position.y - a.position.y;
    const float acx = c.position.x - a.position.x, acy = c.position.y - a.position.y;
    if (!same(d.position.x, a.position.x + abx + acx, kPixelSlack) ||
        !same(d.position.y, a.position.y + aby + acy, kPixelSlack)) {
        return false;
    }
    const bool abVertical = same(abx, 0, kPixelSlack) && same(acy, 0, kPixelSlack);
    const bool abHorizontal = same(aby, 0, kPixelSlack) && same(acx, 0, kPixelSlack);
    if (!abVertical && !abHorizontal) return false;

    const float left = std::min({a.position.x, b.position.x, c.position.x});
    const float right = std::max({a.position.x, b.position.x, c.position.x});
    const float top = std::min({a.position.y, b.position.y, c.position.y});
    const float bottom = std::max({a.position.y, b.position.y, c.position.y});
    const int x0 = static_cast<int>(std::lround(left));
    const int y0 = static_cast<int>(std::lround(top));
    quad.dst = SDL_Rect{x0, y0, static_cast<int>(std::lround(right)) - x0, static_cast<int>(std::lround(bottom)) - y0};
    quad.color = a.color;
    quad.u0 = quad.v0 = 0;
    quad.u1 = quad.v1 = 1;
    quad.transposed = quad.flipU = quad.flipV = false;
    if (!textured) return true;

    const float abu = b.tex_coord.x - a.tex_coord.x, abv = b.tex_coord.y - a.tex_coord.y;
    const float acu = c.tex_coord.x - a.tex_coord.x, acv = c.tex_coord.y - a.tex_coord.y;
    if (!same(d.tex_coord.x, a.tex_coord.x + abu + acu, kUvSlack) ||
        !same(d.tex_coord.y, a.tex_coord.y + abv + acv, kUvSlack)) {
        return false;
    }

    // The sides along screen x and screen y, each as (pixels, du, dv).
    const float xLen = abHorizontal ? abx : acx;
    const float xu = abHorizontal ? abu : acu, xv = abHorizontal ? abv : acv;
    const float yLen = abHorizontal ? acy : aby;
    const float yu = abHorizontal ? acu : abu, yv = abHorizontal ? acv : abv;
    if (same(xLen, 0, kPixelSlack) || same(yLen, 0, kPixelSlack)) return false;
    // One texture axis along each screen axis.
    const bool upright = same(xv, 0, kUvSlack) && same(yu, 0, kUvSlack);
    const bool transposed = same(xu, 0, kUvSlack) && same(yv, 0, kUvSlack);
    if (upright == transposed) return false;  // skewed, or no texture range at all

    quad.u0 = std::min({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x});
    quad.u1 = std::max({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x});
    quad.v0 = std::min({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y});
    quad.v1 = std::max({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y});
    quad.transposed = transposed;
    // Signs per screen axis: du (or dv) over the side's pixel length.
    if (upright) {
        quad.flipU = (xu / xLen) < 0;
        quad.flipV = (yv / yLen) < 0;
    } else {
        quad.flipU = (yu / yLen) < 0;
        quad.flipV = (xv / xLen) < 0;
    }
    return true;
}

bool findTurnedQuad(const SDL_Vertex* six, TurnedQuad& quad) {
    if (!isOneColourQuad(six, true)) return false;
    const SDL_Vertex& a = six[0];
    const SDL_Vertex& b = six[1];
    const SDL_Vertex& c = six[2];
    const SDL_Vertex& d = six[5];
    const float abx = b.position.x - a.position.x, aby = b.position.y - a.position.y;
    const float acx = c.position.x - a.position.x, acy = c.position.y - a.position.y;
    const float abu = b.tex_coord.x - a.tex_coord.x, abv = b.tex_coord.y - a.tex_coord.y;
    const float acu = c.tex_coord.x - a.tex_coord.x, acv = c.tex_coord.y - a.tex_coord.y;
    if (!same(d.position.x, a.position.x + abx + acx, kPixelSlack) ||
        !same(d.position.y, a.position.y + aby + acy, kPixelSlack) ||
        !same(d.tex_coord.x, a.tex_coord.x + abu + acu, kUvSlack) ||
        !same(d.tex_coord.y, a.tex_coord.y + abv + acv, kUvSlack)) {
        return false;
    }
    const float abLen = std::hypot(abx, aby);
    const float acLen = std::hypot(acx, acy);
    if (abLen < kPixelSlack || acLen < kPixelSlack) return false;
    // A rectangle: the two sides from a meet at a right angle.
    if (std::fabs(abx * acx + aby * acy) > 1e-3f * abLen * acLen) return false;

    // Which side the texture's u runs along, and which its v.
    float ux, uy, uLen, du, vx, vy, vLen, dv;
    if (same(abv, 0, kUvSlack) && same(acu, 0, kUvSlack)) {
        ux = abx, uy = aby, uLen = abLen, du = abu;
        vx = acx, vy = acy, vLen = acLen, dv = acv;
    } else if (same(abu, 0, kUvSlack) && same(acv, 0, kUvSlack)) {
        ux = acx, uy = acy, uLen = acLen, du = acu;
        vx = abx, vy = aby, vLen = abLen, dv = abv;
    } else {
        return false;
    }
    if (same(du, 0, kUvSlack) || same(dv, 0, kUvSlack)) return false;
    // Screen directions in which u and v grow.
    if (du < 0) ux = -ux, uy = -uy;
    if (dv < 0) vx = -vx, vy = -vy;
    // Turned by the angle of u's direction, v runs along (-sin, cos) on
    // screen, or the other way when mirrored.
    const double radians = std::atan2(static_cast<double>(uy), static_cast<double>(ux));
    const double cross = static_cast<double>(ux) * vy - static_cast<double>(uy) * vx;
    quad.degrees = radians * 180.0 / 3.14159265358979323846;
    quad.flipV = cross < 0;

    const float cx = (a.position.x + d.position.x) / 2.0f;
    const float cy = (a.position.y + d.position.y) / 2.0f;
    quad.dst = SDL_FRect{cx - uLen / 2.0f, cy - vLen / 2.0f, uLen, vLen};
    quad.u0 = std::min({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x});
    quad.u1 = std::max({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x});
    quad.v0 = std::min({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y});
    quad.v1 = std::max({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y});
    quad.color = a.color;
    return true;
}

}  // namespace desktop
