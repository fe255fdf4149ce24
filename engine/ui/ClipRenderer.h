// A renderer that passes drawing on to another one, cut to a rectangle in
// design space. Triangles wholly inside pass unchanged, triangles wholly
// outside are dropped, and the rest are clipped on the CPU (texture
// coordinates and colours interpolated), so clipping works with any backend.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class ClipRenderer : public Renderer {
public:
    ClipRenderer(Renderer& target, const Rect& clip) : target_(target), clip_(clip) {}

    void beginFrame() override {}
    void drawTriangles(Texture* texture, const Vertex* vertices, size_t count) override;
    void endFrame() override {}
    const Rect& getClipRect() const { return clip_; }

private:
    Renderer& target_;
    Rect clip_;
    std::vector<Vertex> out_;
};

}  // namespace eng
