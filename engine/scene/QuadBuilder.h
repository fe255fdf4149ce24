// Turns a rectangle in node space into the two triangles the renderer draws.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/AffineTransform.h"

namespace eng {

// out receives 6 vertices. (u0, v0) is the texture coordinate of the
// rectangle's top-left corner and (u1, v1) of its bottom-right corner.
inline void buildQuad(Vertex* out, const AffineTransform& toWorld, const Rect& r, float u0, float v0, float u1,
                      float v1, const Color4B& color) {
    const Vec2 bl = toWorld.apply({r.getMinX(), r.getMinY()});
    const Vec2 br = toWorld.apply({r.getMaxX(), r.getMinY()});
    const Vec2 tl = toWorld.apply({r.getMinX(), r.getMaxY()});
    const Vec2 tr = toWorld.apply({r.getMaxX(), r.getMaxY()});
    const Vertex vbl{bl.x, bl.y, u0, v1, color};
    const Vertex vbr{br.x, br.y, u1, v1, color};
    const Vertex vtl{tl.x, tl.y, u0, v0, color};
    const Vertex vtr{tr.x, tr.y, u1, v0, color};
    out[0] = vtl;
    out[1] = vbl;
    out[2] = vtr;
    out[3] = vtr;
    out[4] = vbl;
    out[5] = vbr;
}

}  // namespace eng
