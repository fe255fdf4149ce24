#include "gameplay/PushButton.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "gameplay/SceneGame.h"
#include "rules/StepTable.h"
#include "store/GameApp.h"

namespace {

void showFrame(eng::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    eng::SpriteFrame* frame = eng::Director::getInstance()->getSpriteFrameCache()->getSpriteFrameByName(name);
    if (!frame) return;
    sprite->setSpriteFrame(frame);
    sprite->setSpriteFrameName(name);
}

void countHolders(std::list<PushButton>& buttons) {
    for (PushButton& button : buttons) button.lCntPrev = static_cast<int32_t>(button.setTouch.size());
}

void runPresses(std::list<PushButton>& buttons) {
    for (PushButton& button : buttons) {
        if (button.setTouch.empty()) continue;
        button.bOn = true;
        eng::debugLog("%sボタンON", button.ssName.c_str());
        if (button.fnOn) button.fnOn();
        showFrame(button.pSprite, button.ssImgOn);
    }
}

}  // namespace

void PushButton::init() {
    pSprite = nullptr;
    lCntPrev = 0;
    bOn = false;
    setTouch.clear();
    ssName.clear();
    ssImgOff.clear();
    ssImgOn.clear();
    fnOn = nullptr;
    fnOff = nullptr;
}

void padTouchBegan(std::list<PushButton>& buttons, int32_t touchId, const eng::Vec2& p) {
    countHolders(buttons);
    for (PushButton& button : buttons) {
        if (button.pSprite && button.pSprite->getBoundingBox().containsPoint(p)) button.setTouch.insert(touchId);
    }
    runPresses(buttons);
}

void padHold(std::list<PushButton>& buttons, int32_t holder, size_t index) {
    countHolders(buttons);
    size_t i = 0;
    for (PushButton& button : buttons) {
        if (i++ == index) button.setTouch.insert(holder);
    }
    runPresses(buttons);
}

void padTouchMoved(std::list<PushButton>& buttons) { countHolders(buttons); }

void padTouchEnded(std::list<PushButton>& buttons, int32_t touchId) {
    countHolders(buttons);
    for (PushButton& button : buttons) button.setTouch.erase(touchId);
    for (PushButton& button : buttons) {
        if (button.lCntPrev == 0 || !button.setTouch.empty()) continue;
        button.bOn = false;
        eng::debugLog("%sボタンOFF", button.ssName.c_str());
        if (button.fnOff) button.fnOff();
        showFrame(button.pSprite, button.ssImgOff);
    }
}

