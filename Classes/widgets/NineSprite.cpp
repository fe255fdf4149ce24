#include "widgets/NineSprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"

NineSprite* NineSprite::createWithSpriteFrameName(const char* name, float insetPercentX, float insetPercentY) {
    auto* sprite = new NineSprite();
    if (sprite->initWithSpriteFrameName(name, insetPercentX, insetPercentY)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}

bool NineSprite::initWithSpriteFrameName(const char* name, float insetPercentX, float insetPercentY) {
    eng::SpriteFrame* frame =
        name ? eng::Director::getInstance()->getSpriteFrameCache()->getSpriteFrameByName(name) : nullptr;
    if (!frame) {
        eng::debugLog("%s: %d: no sprite frame %s", __func__, __LINE__, name ? name : "(null)");
        return false;
    }
    const float w = frame->getRect().size.width;
    const float h = frame->getRect().size.height;
    const float insetX = w / 100.0f * insetPercentX;
    const float insetY = h / 100.0f * insetPercentY;
    const float centreW = std::max(1.0f, w - 2.0f * insetX);
    const float centreH = std::max(1.0f, h - 2.0f * insetY);
    return initWithSpriteFrame(frame, eng::Rect(insetX, insetY, centreW, centreH));
}
