#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/QuadBuilder.h"
#include "engine/scene/SpriteFrame.h"

namespace eng {

Sprite* Sprite::create() {
    auto* sprite = makeAutoreleased<Sprite>();
    sprite->init();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    Texture* texture = Director::getInstance()->getTextureCache()->addImage(file);
    if (texture) {
        sprite->setTexture(texture);
        sprite->setTextureRect(Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
    }
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = Director::getInstance()->getSpriteFrameCache()->getSpriteFrameByName(name);
    if (!frame) debugLog("sprite: no frame named \"%s\"", name.c_str());
    Sprite* sprite = createWithSpriteFrame(frame);
    // setSpriteFrame clears the name, so it is stored afterwards. It is kept even when no such
    // frame was found.
    sprite->frameName_ = name;
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (frame_) frame_->release();
}

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame != frame_) noteChange();
    if (frame) frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    frameName_.clear();
    if (frame) {
        setTexture(frame->getTexture());
        setTextureRect(frame->getRect());
    }
}

void Sprite::setTexture(Texture* texture) {
    if (texture != texture_) noteChange();
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    if (rect != rect_) noteChange();
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped != flipX_) noteChange();
    flipX_ = flipped;
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped != flipY_) noteChange();
    flipY_ = flipped;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    if (!texture_ || texture_->getPixelsWide() <= 0 || texture_->getPixelsHigh() <= 0) return;
    const float tw = static_cast<float>(texture_->getPixelsWide());
    const float th = static_cast<float>(texture_->getPixelsHigh());
    float u0 = rect_.getMinX() / tw, u1 = rect_.getMaxX() / tw;
    float v0 = rect_.getMinY() / th, v1 = rect_.getMaxY() / th;
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    const Size size = getContentSize();
    const Rect local(0, 0, size.width, size.height);
    if (liesOffScreen(nodeToWorld, local)) return;
    Vertex quad[6];
    buildQuad(quad, nodeToWorld, local, u0, v0, u1, v1, displayedColor(opacity));
    renderer.drawTriangles(texture_, quad, 6);
}

}  // namespace eng
