// What a window frame drew, and where the next one differs from it.
//
// The window renderer keeps its last picture in a texture and records each
// frame's draw calls (texture, sampling, the vertices in output pixels). When
// the next frame comes, only the part of the picture that its calls change is
// drawn again: the bounds of every triangle that differs, before and after.
// Everything outside is drawn by the very same calls in the same order, so it
// would come out the same. When the two frames' calls do not line up one to
// one (a call more or less), the whole picture is drawn again.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace desktop {

class FrameRecord {
public:
    struct Batch {
        SDL_Texture* texture;  // null: untextured
        bool aliased;
        size_t first;  // into vertices()
        size_t count;
    };

    void clear();
    void add(SDL_Texture* texture, bool aliased, const SDL_Vertex* vertices, size_t count);
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }

private:
    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> vertices_;
};

struct FrameDamage {
    bool whole = false;          // everything may differ
    SDL_Rect rect{0, 0, 0, 0};   // otherwise this part (empty: nothing differs)

    bool isEmpty() const { return !whole && (rect.w <= 0 || rect.h <= 0); }
};

// Where a picture drawn by `after` may differ from one drawn by `before`, in
// whole output pixels, with a pixel of margin for filtering and rounding.
FrameDamage findDamage(const FrameRecord& before, const FrameRecord& after);

}  // namespace desktop
