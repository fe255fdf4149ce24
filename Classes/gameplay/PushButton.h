// The direction pad's arrow buttons. Each arrow is a plain sprite read from
// raw touches, so several fingers can hold buttons at once; a PushButton
// records which touches hold it and what pressing and releasing it call.
// The press and release bookkeeping is kept here, apart from the scene, so it
// can be fed touches without anything drawn. A holder is a touch id, or any
// other id the pad input gives a key or a controller button.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Sprite;
}

class PushButton {
public:
    PushButton() { init(); }
    virtual ~PushButton() = default;
    PushButton(const PushButton&) = default;
    PushButton& operator=(const PushButton&) = default;

    void init();

    eng::Sprite* pSprite;         // the arrow on the button layer (not owned)
    int32_t lCntPrev;             // touches that held it before the event being handled
    bool bOn;                     // pressed
    std::set<int32_t> setTouch;   // the touches holding it
    std::string ssName;           // name in the log lines
    std::string ssImgOff;         // atlas frame while released
    std::string ssImgOn;          // atlas frame while pressed
    std::function<void()> fnOn;   // called on press (may be empty)
    std::function<void()> fnOff;  // called on release (may be empty)
};

// A touch went down at p (in the button layer's space, which is the screen's).
// Every button under p takes the touch; then every held button, in list
// order, runs its press again, so the last held one decides the pad code.
void padTouchBegan(std::list<PushButton>& buttons, int32_t touchId, const eng::Vec2& p);
// A touch moved: no button changes (a finger that slides off keeps holding).
void padTouchMoved(std::list<PushButton>& buttons);
// A touch ended or was cancelled: each button it was the last holder of is released.
void padTouchEnded(std::list<PushButton>& buttons, int32_t touchId);
// Holder takes the button at index (list order), then every held button runs
// its press again in list order, as after a touch began on it.
void padHold(std::list<PushButton>& buttons, int32_t holder, size_t index);
