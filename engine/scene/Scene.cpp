/*
 * Sets up the containers of the node tree and draws the filled rectangle of a colour layer. Each
 * factory makes an autoreleased object and then runs its init step, so a caller that wants to keep
 * the result must retain it or add it to an owner before the pool drains.
 */
#include "engine/scene/Scene.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/QuadBuilder.h"

namespace eng {

Scene* Scene::create() {
    auto* scene = makeAutoreleased<Scene>();
    scene->init();
    return scene;
}

bool Scene::init() {
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

Layer* Layer::create() {
    auto* layer = makeAutoreleased<Layer>();
    layer->init();
    return layer;
}

bool Layer::init() {
    setAnchorPoint(Vec2(0, 0));
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance()->getVisibleSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = makeAutoreleased<LayerColor>();
    layer->initWithColor(color, width, height);
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init sets the visible size, so it must run before the requested size is set.
    Layer::init();
    setContentSize(Size(width, height));
    // The colour is stored in two parts, with alpha as the node's opacity; draw puts them together
    // again through displayedColor.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    const Size size = getContentSize();
    Vertex quad[6];
    // The quad goes out with a null texture, so the 0 to 1 texture coordinates select no picture.
    buildQuad(quad, nodeToWorld, Rect(0, 0, size.width, size.height), 0, 0, 1, 1, displayedColor(opacity));
    renderer.drawTriangles(nullptr, quad, 6);
}

}  // namespace eng
