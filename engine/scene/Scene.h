// Scenes (the root of what is shown), layers (full-screen containers) and
// colour layers (a filled rectangle). All sit at (0, 0) with anchor (0, 0)
// and take the visible size as their content size.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* getNodeKind() const override { return "scene"; }
};

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* getNodeKind() const override { return "layer"; }
};

class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    const char* getNodeKind() const override { return "colorlayer"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;
};

}  // namespace eng
