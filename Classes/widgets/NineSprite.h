// A nine-slice sprite cut from one named frame of the character atlas, with
// its cap insets given in percent of the frame's size. With 50 % insets the
// stretchable middle is a single pixel row and column at the frame's centre,
// which is how the game's button frames are drawn.
#pragma once

#include "engine/scene/Scale9Sprite.h"

class NineSprite : public eng::Scale9Sprite {
public:
    // Null (after one log line) when the frame is not in the cache.
    static NineSprite* createWithSpriteFrameName(const char* name, float insetPercentX, float insetPercentY);

    virtual bool initWithSpriteFrameName(const char* name, float insetPercentX, float insetPercentY);
};
