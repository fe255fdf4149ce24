// The character atlas: every frame of "image/characters.plist" is registered
// with the sprite-frame cache, and the frame-origin table records where each
// frame lies in the atlas texture (the character sprites cut their animation
// frames from there).
#include "app/GameShell.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/GeometryText.h"
#include "engine/assets/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"

namespace {

// The top-left corner of a frame in the atlas, by frame-list format; false
// when the entry lacks what its format needs.
bool frameOrigin(const eng::PlistValue& frame, int64_t format, eng::Vec2& origin) {
    eng::Rect rect;
    switch (format) {
    case 0: {
        const eng::PlistValue* x = frame.find("x");
        const eng::PlistValue* y = frame.find("y");
        if (!x || !y) return false;
        origin = eng::Vec2(static_cast<float>(x->asReal()), static_cast<float>(y->asReal()));
        return true;
    }
    case 1:
    case 2:
        if (const eng::PlistValue* r = frame.find("frame"); r && eng::parseRect(r->asString(), rect)) {
            origin = rect.origin;
            return true;
        }
        return false;
    case 3: {
        const eng::PlistValue* r = frame.find("textureRect");
        if (!r || !eng::parseRect(r->asString(), rect)) return false;
        eng::Vec2 offset;
        if (const eng::PlistValue* o = frame.find("spriteOffset")) eng::parsePoint(o->asString(), offset);
        origin = rect.origin;
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

void GameShell::imgInit() {
    eng::Director::getInstance()->getSpriteFrameCache()->addSpriteFramesWithFile("image/characters.plist",
                                                                                 "image/characters.png");
    imgDataLoad("image/characters.plist");
}

void GameShell::imgDataLoad(const std::string& file) {
    const std::string path = eng::Director::getInstance()->getFileUtils()->fullPathForFilename(file);
    if (path.empty()) return;
    const eng::PlistValue root = eng::loadPlist(path);
    const eng::PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDict()) return;
    int64_t format = 0;
    if (const eng::PlistValue* meta = root.find("metadata")) format = (*meta)["format"].asInteger();
    for (const auto& entry : frames->asDict()) {
        eng::Vec2 origin;
        if (frameOrigin(entry.second, format, origin)) m_mapImgPos[entry.first] = origin;
    }
}
