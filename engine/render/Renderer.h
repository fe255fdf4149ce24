// The drawing interface. Nodes turn themselves into textured, coloured
// triangles in design space (640 × 960 points, origin bottom left, y up); a
// backend puts them on a window or an offscreen picture. The null renderer
// draws nothing and serves every logic test.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"

namespace eng {

class KeptPicture;
class Texture;

struct Vertex {
    float x, y;   // design points
    float u, v;   // texture coordinates in [0, 1], v = 0 at the top row
    Color4B color;  // tint and opacity (straight alpha)
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    // Draws count / 3 triangles; texture null draws them in their colours.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, size_t count) = 0;
    virtual void endFrame() = 0;
    // The triangles drawn between these two calls make one picture that the
    // backend may keep and draw again whole while they only move (see
    // KeptPicture.h). By default they are drawn as they come.
    virtual void beginKeptPicture(KeptPicture&) {}
    virtual void endKeptPicture() {}
};

class NullRenderer : public Renderer {
public:
    void beginFrame() override {}
    void drawTriangles(Texture*, const Vertex*, size_t count) override { triangles_ += count / 3; }
    void endFrame() override {}
    // Triangles submitted so far (lets tests see that something was drawn).
    size_t getTriangleCount() const { return triangles_; }

private:
    size_t triangles_ = 0;
};

}  // namespace eng
