/*
 * Reads frame lists from plist files and keeps the resulting frames by name. Loading resolves the
 * path, reads the format number, and turns each entry into a rectangle on one shared texture. Each
 * frame retains its texture, and the cache retains each frame, so a frame that a sprite also holds
 * outlives its removal from the cache.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/GeometryText.h"
#include "engine/assets/Plist.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// The frame rectangle of one entry of a frame list, by format.
bool frameRect(const PlistValue& entry, int64_t format, Rect& rect) {
    // Format 0 stores four separate numbers, while the others store one string under a key that
    // depends on the format. A false result makes the caller skip that entry and go on with the
    // rest.
    switch (format) {
    case 0: {
        const PlistValue* x = entry.find("x");
        const PlistValue* y = entry.find("y");
        const PlistValue* w = entry.find("width");
        const PlistValue* h = entry.find("height");
        if (!x || !y || !w || !h) return false;
        rect = Rect(static_cast<float>(x->asReal()), static_cast<float>(y->asReal()),
                    static_cast<float>(w->asReal()), static_cast<float>(h->asReal()));
        return true;
    }
    case 1:
    case 2: {
        const PlistValue* frame = entry.find("frame");
        return frame && parseRect(frame->asString(), rect);
    }
    case 3: {
        const PlistValue* frame = entry.find("textureRect");
        return frame && parseRect(frame->asString(), rect);
    }
    default:
        return false;
    }
}

}  // namespace

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    return makeAutoreleased<SpriteFrame>(texture, rect);
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect) : texture_(texture), rect_(rect) {
    if (texture_) texture_->retain();
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    const std::string path = files_.fullPathForFilename(plist);
    if (path.empty()) {
        debugLog("frames: \"%s\" not found", plist.c_str());
        return;
    }
    const PlistValue root = loadPlist(path);
    const PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDict()) return;
    // A list without metadata is read as format 0.
    int64_t format = 0;
    if (const PlistValue* meta = root.find("metadata")) format = (*meta)["format"].asInteger();
    Texture* texture = textures_.addImage(textureFile);
    for (const auto& entry : frames->asDict()) {
        Rect rect;
        if (!frameRect(entry.second, format, rect)) continue;
        auto* frame = new SpriteFrame(texture, rect);
        addSpriteFrame(frame, entry.first);
        // The new frame starts at 1 and the cache raises it to 2; this release leaves the cache as
        // the only owner.
        frame->release();
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retaining before the old entry is released keeps the frame alive when the same one is added
    // again under its name.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

// The pointer still belongs to the cache and gains no reference here, so a caller that keeps it
// must retain it. An unknown name gives null.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrames() {
    // The map holds stale pointers until clear() runs, so nothing should look up a frame between
    // these two steps.
    for (auto& entry : frames_) entry.second->release();
    frames_.clear();
}

}  // namespace eng
