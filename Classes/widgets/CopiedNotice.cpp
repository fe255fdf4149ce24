#include "widgets/CopiedNotice.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "widgets/ScreenParts.h"

namespace {

// Above the screen's own pieces and its popups, below the save notice.
constexpr int kZCopiedNotice = 900;
const char* const kCopiedNoticeName = "CopiedNotice";

}  // namespace

std::string copiedNoticeText(bool japanese) {
    return japanese ? "クリップボードに コピーしました" : "Copied to the clipboard";
}

void showCopiedNotice(eng::Node* screen) {
    if (screen == nullptr) return;
    if (eng::Node* old = screen->getChildByName(kCopiedNoticeName)) old->removeFromParent();
    const eng::Size size = scrSize();
    const float height = 80.0f * scrScale();
    eng::LayerColor* strip = eng::LayerColor::create(eng::Color4B(0, 0, 0, 224), size.width, height);
    strip->setName(kCopiedNoticeName);
    // Low on the screen, clear of the buttons of the title and the menus.
    strip->setPosition(0, size.height * 0.25f - height * 0.5f);
    eng::Label* label = scrLabel(copiedNoticeText(scrIsJapanese()));
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setScale(2.0f * scrScale());
    label->setPosition(size.width * 0.5f, height * 0.5f);
    strip->addChild(label);
    screen->addChild(strip, kZCopiedNotice);
    strip->runAction(eng::Sequence::create(eng::DelayTime::create(kCopiedNoticeSeconds), eng::RemoveSelf::create()));
}
