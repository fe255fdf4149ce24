// A nine-slice sprite: a picture cut by its cap insets into corners (drawn at
// their size), edges (stretched along one axis) and a centre (stretched both
// ways) to fill the content size. Corners shrink evenly when the content is
// smaller than the two caps together.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {

class SpriteFrame;

class Scale9Sprite : public Node {
public:
    // An empty nine-slice (draws nothing until given a picture).
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    ~Scale9Sprite() override;

    bool init() override;
    const char* getNodeKind() const override { return "sprite"; }
    // capInsets is the centre rectangle, in pixels of the frame; an empty
    // rectangle takes the middle third of each side.
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    bool initWithFile(const std::string& file, const Rect& capInsets = Rect());
    SpriteFrame* getSpriteFrame() const { return frame_; }
    const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    // The frame's own size.
    Size getOriginalSize() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;

private:
    SpriteFrame* frame_ = nullptr;  // retained
    Rect capInsets_;
};

}  // namespace eng
