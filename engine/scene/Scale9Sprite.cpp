/*
 * Draws a frame as a grid of three by three patches, so the content size can grow without
 * stretching the corners. The factories make an empty autoreleased sprite and then give it a
 * frame: one passed in, one found by name, or one made from a whole image file. These paths meet
 * in initWithSpriteFrame, which sets the retained frame, the cap insets and the content size that
 * draw reads on each call.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/QuadBuilder.h"
#include "engine/scene/SpriteFrame.h"

namespace eng {

Scale9Sprite* Scale9Sprite::create() {
    auto* sprite = makeAutoreleased<Scale9Sprite>();
    sprite->init();
    return sprite;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    Scale9Sprite* sprite = create();
    sprite->initWithFile(file);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    Scale9Sprite* sprite = create();
    sprite->initWithSpriteFrame(frame, capInsets);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(Director::getInstance()->getSpriteFrameCache()->getSpriteFrameByName(name),
                                 capInsets);
}

Scale9Sprite::~Scale9Sprite() {
    if (frame_) frame_->release();
}

bool Scale9Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return false;
    // Retain comes before release so that passing the current frame again cannot free it in
    // between.
    frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    const Size size = frame->getRect().size;
    // Insets without a positive width and height become the middle third: a 30 by 60 frame gets
    // (10, 20, 10, 20).
    capInsets_ = capInsets.size.width > 0 && capInsets.size.height > 0
                     ? capInsets
                     : Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
    // This overwrites any earlier size, so setPreferredSize has to come after the frame is set.
    setContentSize(size);
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& capInsets) {
    Texture* texture = Director::getInstance()->getTextureCache()->addImage(file);
    if (!texture) return false;
    // The new frame counts 1, the RefPtr makes it 2 and the release below brings it back to 1.
    // initWithSpriteFrame adds the sprite's own reference before the RefPtr goes out of scope.
    RefPtr<SpriteFrame> frame(new SpriteFrame(texture, Rect(0, 0, texture->getContentSize().width,
                                                            texture->getContentSize().height)));
    frame->release();  // the RefPtr holds the only reference
    return initWithSpriteFrame(frame.get(), capInsets);
}

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getRect().size : Size(); }

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    if (!frame_ || !frame_->getTexture()) return;
    Texture* texture = frame_->getTexture();
    if (texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const Rect src = frame_->getRect();
    const Size dst = getContentSize();

    // Source cuts (pixels, y down from the frame's top) and target cuts
    // (points, y up from the bottom) for the three columns and rows.
    const float left = capInsets_.getMinX();
    const float right = src.size.width - capInsets_.getMaxX();
    const float top = capInsets_.getMinY();
    const float bottom = src.size.height - capInsets_.getMaxY();
    // The scales never exceed 1, so caps shrink but do not grow. The inner max avoids a division
    // by zero when both caps are 0.
    const float sx = std::min(1.0f, dst.width / std::max(1.0f, left + right));
    const float sy = std::min(1.0f, dst.height / std::max(1.0f, top + bottom));
    const float srcX[4] = {0, left, src.size.width - right, src.size.width};
    const float srcY[4] = {0, top, src.size.height - bottom, src.size.height};
    // With caps of 10 and 10, a width of 100 cuts at 0, 10, 90, 100. A width of 10 gives sx 0.5
    // and cuts at 0, 5, 5, 10, so the middle column vanishes.
    const float dstX[4] = {0, left * sx, dst.width - right * sx, dst.width};
    const float dstY[4] = {dst.height, dst.height - top * sy, bottom * sy, 0};

    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    Vertex vertices[9 * 6];
    size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float w = dstX[col + 1] - dstX[col];
            const float h = dstY[row] - dstY[row + 1];
            if (w <= 0 || h <= 0) continue;
            // Row 0 is the top row. Since target y points up, the patch's lower edge is dstY[row +
            // 1].
            buildQuad(vertices + count, nodeToWorld, Rect(dstX[col], dstY[row + 1], w, h),
                      (src.getMinX() + srcX[col]) / tw, (src.getMinY() + srcY[row]) / th,
                      (src.getMinX() + srcX[col + 1]) / tw, (src.getMinY() + srcY[row + 1]) / th,
                      displayedColor(opacity));
            count += 6;
        }
    }
    if (count) renderer.drawTriangles(texture, vertices, count);
}

}  // namespace eng
