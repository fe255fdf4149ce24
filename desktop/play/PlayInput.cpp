#include "desktop/play/PlayInput.h"

#include "engine/ui/FocusNavigator.h"
#include "engine/ui/WheelScroll.h"
#include "gameplay/PadSeam.h"
#include "host/GameHost.h"
#include "host/QuitQuestion.h"

PlayInput::PlayInput(GameHost& host) : host_(host) {}

WindowRequest PlayInput::handleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return WindowRequest::None;
    const int32_t holder = keyHolder(key.keysym.scancode);
    if (key.type == SDL_KEYUP) {
        holderUp(holder);
        return WindowRequest::None;
    }
    if (key.type != SDL_KEYDOWN) return WindowRequest::None;
    WindowRequest request = WindowRequest::None;
    if (isFullscreenToggle(key)) request = WindowRequest::ToggleFullscreen;
    if (key.keysym.scancode == SDL_SCANCODE_F10) request = WindowRequest::ToggleIntegerScale;
    if (request != WindowRequest::None) {
        down_[holder] = Down{Target::Window, KeyMeaning()};
        return request;
    }
    holderDown(holder, keyMeaning(key.keysym.scancode, (key.keysym.mod & KMOD_SHIFT) != 0));
    return WindowRequest::None;
}

PlayInput::Target PlayInput::targetFor(const KeyMeaning& meaning) const {
    using FocusAction = eng::FocusNavigator::Action;
    if (host_.quitQuestion().isOpen()) {
        return meaning.focus && *meaning.focus != FocusAction::Back ? Target::Focus : Target::Dialog;
    }
    if ((meaning.pad || meaning.bPreview || meaning.bHint) && padTakes(meaning)) return Target::Pad;
    if (meaning.focus) return Target::Focus;
    return Target::Engine;
}

bool PlayInput::padTakes(const KeyMeaning& meaning) const {
    const PadSeam& pad = host_.padSeam();
    if (!pad.isTakingPresses()) return false;
    // A stage being played takes every pad key; a paused or finished one
    // only the pause key, and the focus has the rest.
    return pad.isStagePlaying() || (meaning.pad && *meaning.pad == PadControl::Pause);
}

void PlayInput::holderDown(int32_t holder, const KeyMeaning& meaning) {
    if (down_.count(holder) || meaning.isNothing()) return;
    Target target = targetFor(meaning);
    if (target == Target::Focus) {
        // The back key presses the screen's back button; without one it
        // stays the hardware key.
        if (!host_.focus().begin(*meaning.focus) && *meaning.focus == eng::FocusNavigator::Action::Back) {
            target = Target::Engine;
        }
    }
    down_[holder] = Down{target, meaning};
    if (target != Target::Pad) return;  // the others act on the release
    host_.focus().reveal();  // a player on keys: the next screen shows its frame
    PadSeam& pad = host_.padSeam();
    if (meaning.bPreview) {
        pad.setPreviewKey(true);
    } else if (meaning.bHint) {
        pad.askHint();
    } else {
        pad.holderDown(holder, *meaning.pad);
    }
}

void PlayInput::holderUp(int32_t holder) {
    const auto it = down_.find(holder);
    if (it == down_.end()) return;
    const Down down = it->second;
    down_.erase(it);
    switch (down.target) {
        case Target::Pad:
            releaseOnPad(holder, down.meaning);
            break;
        case Target::Dialog:
            if (down.meaning.bConfirm) host_.quitQuestion().confirm();
            if (down.meaning.bCancel) host_.quitQuestion().cancel();
            break;
        case Target::Focus:
            host_.focus().end();
            break;
        case Target::Engine:
            if (down.meaning.engineKey != eng::KeyCode::None) host_.keyRelease(down.meaning.engineKey);
            break;
        case Target::Window:
            break;
    }
}

void PlayInput::releaseOnPad(int32_t holder, const KeyMeaning& meaning) {
    // The stage may have gone meanwhile; a new one never saw the press, and
    // the seam holds no pad between stages.
    PadSeam& pad = host_.padSeam();
    if (meaning.bPreview) {
        pad.setPreviewKey(false);
    } else if (meaning.bHint) {
        // asked on the press; the release does nothing
    } else {
        pad.holderUp(holder);
    }
}

void PlayInput::cancelFocusPress() { host_.focus().cancel(); }

void PlayInput::releaseAll() {
    releaseHolders([](int32_t) { return true; });
    host_.padSeam().hover(nullptr);
}

void PlayInput::hover(const eng::Vec2* p) {
    if (p) pointer_ = *p;
    host_.focus().hover(p);
    PadSeam& pad = host_.padSeam();
    if (pad.isTakingPresses()) pad.hover(host_.quitQuestion().isOpen() ? nullptr : p);
}

void PlayInput::wheel(const eng::Vec2& p, float notches) {
    pointer_ = p;
    eng::scrollWheelAt(p, notches);
}
