// A sprite frame is a rectangle of a texture (in pixels, y down from the top
// left). The frame cache names the frames of an atlas so that any screen can
// make a sprite from a frame name.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

class Texture;
class TextureCache;
class FileUtils;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    SpriteFrame(Texture* texture, const Rect& rect);
    ~SpriteFrame() override;

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    const Size& getOriginalSize() const { return rect_.size; }

private:
    Texture* texture_;  // retained
    Rect rect_;
};

class SpriteFrameCache {
public:
    SpriteFrameCache(const FileUtils& files, TextureCache& textures) : files_(files), textures_(textures) {}
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Registers every frame of a frame-list file (formats 0 to 3) on the
    // given atlas picture. A frame that lacks its keys, or whose rectangle
    // text does not parse, is skipped; loading goes on.
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    size_t size() const { return frames_.size(); }
    void removeSpriteFrames();

private:
    const FileUtils& files_;
    TextureCache& textures_;
    std::unordered_map<std::string, SpriteFrame*> frames_;  // retained
};

}  // namespace eng
