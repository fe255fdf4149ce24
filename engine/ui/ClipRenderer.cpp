/*
 * Cuts triangles to a rectangle before they reach another renderer. Each triangle is dropped,
 * copied whole or clipped against the four sides in turn, and the results are gathered in out_ in
 * their original order for a single call to target_. Texture coordinates and colours are
 * interpolated at the cuts, so the visible part looks as it would uncut.
 */
#include "engine/ui/ClipRenderer.h"

#include <algorithm>

namespace eng {
namespace {

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](float p, float q) { return p + (q - p) * t; };
    auto mixByte = [t](uint8_t p, uint8_t q) {
        // Adding 0.5 before the cast rounds to nearest: halfway from 0 to 255 gives 128.
        return static_cast<uint8_t>(std::clamp(static_cast<float>(p) + (static_cast<float>(q) - p) * t + 0.5f, 0.0f, 255.0f));
    };
    Vertex v;
    v.x = mix(a.x, b.x);
    v.y = mix(a.y, b.y);
    v.u = mix(a.u, b.u);
    v.v = mix(a.v, b.v);
    v.color = Color4B(mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
                      mixByte(a.color.a, b.color.a));
    return v;
}

// One step of polygon clipping: keeps the part where inside(v) holds. The
// signed distance d(v) is positive inside and zero on the edge.
template <typename Distance>
void clipAgainst(std::vector<Vertex>& poly, Distance d) {
    std::vector<Vertex> result;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertex& a = poly[i];
        const Vertex& b = poly[(i + 1) % n];
        const float da = d(a);
        const float db = d(b);
        if (da >= 0) result.push_back(a);
        // The edge crosses the border, so the crossing point is added. The signs differ, hence da
        // - db is not zero; with da = 2 and db = -6, t is 2 / 8 = 0.25.
        if ((da >= 0) != (db >= 0)) result.push_back(lerp(a, b, da / (da - db)));
    }
    poly.swap(result);
}

}  // namespace

void ClipRenderer::drawTriangles(Texture* texture, const Vertex* vertices, size_t count) {
    const float minX = clip_.getMinX(), maxX = clip_.getMaxX();
    const float minY = clip_.getMinY(), maxY = clip_.getMaxY();
    out_.clear();
    std::vector<Vertex> poly;
    // Written as i + 2 < count so that a small count cannot underflow; an incomplete last triangle
    // is ignored.
    for (size_t i = 0; i + 2 < count; i += 3) {
        const Vertex* t = vertices + i;
        const float loX = std::min({t[0].x, t[1].x, t[2].x}), hiX = std::max({t[0].x, t[1].x, t[2].x});
        const float loY = std::min({t[0].y, t[1].y, t[2].y}), hiY = std::max({t[0].y, t[1].y, t[2].y});
        // A triangle that merely touches a side has no area inside and is dropped as well.
        if (hiX <= minX || loX >= maxX || hiY <= minY || loY >= maxY) continue;
        if (loX >= minX && hiX <= maxX && loY >= minY && hiY <= maxY) {
            out_.insert(out_.end(), t, t + 3);
            continue;
        }
        poly.assign(t, t + 3);
        clipAgainst(poly, [minX](const Vertex& v) { return v.x - minX; });
        clipAgainst(poly, [maxX](const Vertex& v) { return maxX - v.x; });
        clipAgainst(poly, [minY](const Vertex& v) { return v.y - minY; });
        clipAgainst(poly, [maxY](const Vertex& v) { return maxY - v.y; });
        // The clipped shape is convex, so a fan from its first corner covers it: 5 corners give 3
        // triangles, and fewer than 3 corners give none.
        for (size_t k = 1; k + 1 < poly.size(); ++k) {
            out_.push_back(poly[0]);
            out_.push_back(poly[k]);
            out_.push_back(poly[k + 1]);
        }
    }
    if (!out_.empty()) target_.drawTriangles(texture, out_.data(), out_.size());
}

}  // namespace eng
