// A sprite draws one rectangle of a texture: a whole image file, a named
// frame of the atlas, or any rectangle of a texture. A sprite whose picture
// could not be loaded stays empty (it draws nothing) rather than failing.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {

class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    static Sprite* create();
    // An image file; an empty sprite (with one log line) when it cannot load.
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    ~Sprite() override;

    bool init() override;
    const char* getNodeKind() const override { return "sprite"; }

    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    // The atlas name of the frame shown, when it was set by name.
    const std::string& getSpriteFrameName() const { return frameName_; }
    void setSpriteFrameName(const std::string& name) { frameName_ = name; }
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    // The rectangle of the texture shown, in pixels; also the content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;

private:
    Texture* texture_ = nullptr;   // retained
    SpriteFrame* frame_ = nullptr; // retained
    std::string frameName_;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace eng
