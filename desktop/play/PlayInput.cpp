#include "desktop/play/PlayInput.h"

#include "desktop/sdl/SdlInput.h"
#include "engine/scene/Director.h"
#include "host/GameHost.h"
#include "host/QuitQuestion.h"

namespace {

// The pad of a stage that is on screen and not fading.
PadInput* activePad() {
    if (eng::Director::getInstance()->isTransitioning()) return nullptr;
    return currentPadInput();
}

}  // namespace

PlayInput::PlayInput(GameHost& host) : m_host(host) {}

WindowRequest PlayInput::handleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return WindowRequest::None;
    const int32_t holder = keyHolder(key.keysym.scancode);
    if (key.type == SDL_KEYUP) {
        holderUp(holder);
        return WindowRequest::None;
    }
    if (key.type != SDL_KEYDOWN) return WindowRequest::None;
    WindowRequest request = WindowRequest::None;
    if (desktop::isFullscreenToggle(key)) request = WindowRequest::ToggleFullscreen;
    if (key.keysym.scancode == SDL_SCANCODE_F10) request = WindowRequest::ToggleIntegerScale;
    if (request != WindowRequest::None) {
        m_mapDown[holder] = Down{Target::Window, KeyMeaning()};
        return request;
    }
    holderDown(holder, keyMeaning(key.keysym.scancode, (key.keysym.mod & KMOD_SHIFT) != 0));
    return WindowRequest::None;
}

PlayInput::Target PlayInput::targetFor(const KeyMeaning& meaning) const {
    if (m_host.quitQuestion().isOpen()) return Target::Dialog;
    if ((meaning.pad || meaning.bPreview || meaning.bHint) && activePad()) return Target::Pad;
    return Target::Engine;
}

void PlayInput::holderDown(int32_t holder, const KeyMeaning& meaning) {
    if (m_mapDown.count(holder) || meaning.isNothing()) return;
    const Target target = targetFor(meaning);
    m_mapDown[holder] = Down{target, meaning};
    if (target != Target::Pad) return;  // the others act on the release
    PadInput* pad = activePad();
    if (meaning.bPreview) {
        pad->setPreviewKey(true);
    } else if (meaning.bHint) {
        pad->askHint();
    } else {
        pad->holderDown(holder, *meaning.pad);
    }
}

void PlayInput::holderUp(int32_t holder) {
    const auto it = m_mapDown.find(holder);
    if (it == m_mapDown.end()) return;
    const Down down = it->second;
    m_mapDown.erase(it);
    switch (down.target) {
        case Target::Pad:
            releaseOnPad(holder, down.meaning);
            break;
        case Target::Dialog:
            if (down.meaning.bConfirm) m_host.quitQuestion().confirm();
            if (down.meaning.bCancel) m_host.quitQuestion().cancel();
            break;
        case Target::Engine:
            if (down.meaning.engineKey != eng::KeyCode::None) m_host.keyRelease(down.meaning.engineKey);
            break;
        case Target::Window:
            break;
    }
}

void PlayInput::releaseOnPad(int32_t holder, const KeyMeaning& meaning) {
    // The stage may have gone meanwhile; a new one never saw the press.
    PadInput* pad = currentPadInput();
    if (!pad) return;
    if (meaning.bPreview) {
        pad->setPreviewKey(false);
    } else if (meaning.bHint) {
        // asked on the press; the release does nothing
    } else {
        pad->holderUp(holder);
    }
}

void PlayInput::releaseAll() {
    releaseHolders([](int32_t) { return true; });
    if (PadInput* pad = currentPadInput()) pad->hover(nullptr);
}

void PlayInput::hover(const eng::Vec2* p) {
    PadInput* pad = activePad();
    if (!pad) return;
    pad->hover(m_host.quitQuestion().isOpen() ? nullptr : p);
}
