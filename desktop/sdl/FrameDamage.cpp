#include "desktop/sdl/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace desktop {

void FrameRecord::clear() {
    batches_.clear();
    vertices_.clear();
}

void FrameRecord::add(SDL_Texture* texture, bool aliased, const SDL_Vertex* vertices, size_t count) {
    batches_.push_back({texture, aliased, vertices_.size(), count});
    vertices_.insert(vertices_.end(), vertices, vertices + count);
}

namespace {

// Grows a float box by the corners of triangles.
struct Bounds {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;

    void add(const SDL_Vertex* v, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const float x = v[i].position.x;
            const float y = v[i].position.y;
            if (!any) {
                minX = maxX = x;
                minY = maxY = y;
                any = true;
                continue;
            }
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
};

bool sameVertices(const SDL_Vertex* a, const SDL_Vertex* b, size_t count) {
    return std::memcmp(a, b, count * sizeof(SDL_Vertex)) == 0;
}

}  // namespace

FrameDamage findDamage(const FrameRecord& before, const FrameRecord& after) {
    FrameDamage damage;
    const auto& was = before.batches();
    const auto& now = after.batches();
    if (was.size() != now.size()) {
        damage.whole = true;
        return damage;
    }
    Bounds bounds;
    for (size_t i = 0; i < now.size(); ++i) {
        const FrameRecord::Batch& a = was[i];
        const FrameRecord::Batch& b = now[i];
        const SDL_Vertex* va = before.vertices().data() + a.first;
        const SDL_Vertex* vb = after.vertices().data() + b.first;
        if (a.texture != b.texture || a.aliased != b.aliased || a.count != b.count) {
            // The call changed as a whole: what it covered, and covers now.
            bounds.add(va, a.count);
            bounds.add(vb, b.count);
            continue;
        }
        for (size_t t = 0; t + 3 <= b.count; t += 3) {
            if (sameVertices(va + t, vb + t, 3)) continue;
            bounds.add(va + t, 3);
            bounds.add(vb + t, 3);
        }
    }
    if (!bounds.any) return damage;
    const int x0 = static_cast<int>(std::floor(bounds.minX)) - 1;
    const int y0 = static_cast<int>(std::floor(bounds.minY)) - 1;
    const int x1 = static_cast<int>(std::ceil(bounds.maxX)) + 1;
    const int y1 = static_cast<int>(std::ceil(bounds.maxY)) + 1;
    damage.rect = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    return damage;
}

}  // namespace desktop
