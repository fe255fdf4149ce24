#include "desktop/sdl/SdlInput.h"

#include <set>

#include "engine/input/EventDispatcher.h"

namespace desktop {

eng::KeyCode engineKeyFor(const SDL_Keysym& key) {
    // By position first: a key made up by the driver has no key symbol.
    switch (key.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK:
            return eng::KeyCode::Back;
        case SDL_SCANCODE_MENU:
        case SDL_SCANCODE_APPLICATION:
        case SDL_SCANCODE_F1:
            return eng::KeyCode::Menu;
        default:
            break;
    }
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return eng::KeyCode::Back;
        case SDLK_MENU:
        case SDLK_APPLICATION:
        case SDLK_F1:
            return eng::KeyCode::Menu;
        default:
            return eng::KeyCode::None;
    }
}

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
    if (key.repeat) return false;
    if (key.keysym.scancode == SDL_SCANCODE_F11 || key.keysym.sym == SDLK_F11) return true;
    const bool enter = key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER ||
                       key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

SdlInputTranslator::SdlInputTranslator(int windowWidth, int windowHeight) : mapping_(windowWidth, windowHeight) {}

void SdlInputTranslator::setWindowSize(int width, int height) {
    mapping_ = ShowAllMapping(width, height);
    outputPerWindowX_ = 1.0f;
    outputPerWindowY_ = 1.0f;
}

void SdlInputTranslator::followOutput(const ShowAllMapping& output, int windowWidth, int windowHeight) {
    mapping_ = output;
    outputPerWindowX_ = windowWidth > 0 ? static_cast<float>(output.getFrameWidth()) / windowWidth : 1.0f;
    outputPerWindowY_ = windowHeight > 0 ? static_cast<float>(output.getFrameHeight()) / windowHeight : 1.0f;
}

InputAction SdlInputTranslator::handleEvent(const SDL_Event& event, eng::EventDispatcher& dispatcher) {
    switch (event.type) {
        case SDL_QUIT:
            return InputAction::Quit;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                setWindowSize(event.window.data1, event.window.data2);
                return InputAction::Resized;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelAllTouches(dispatcher);
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && hoverListener_) hoverListener_(nullptr);
            return InputAction::None;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, dispatcher);
            return InputAction::None;
        case SDL_MOUSEMOTION:
            handleMouseMotion(event.motion, dispatcher);
            return InputAction::None;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger, dispatcher);
            return InputAction::None;
        case SDL_MOUSEWHEEL:
            handleWheel(event.wheel);
            return InputAction::None;
        case SDL_KEYDOWN:
            return isFullscreenToggle(event.key) ? InputAction::ToggleFullscreen : InputAction::None;
        case SDL_KEYUP: {
            const eng::KeyCode code = engineKeyFor(event.key.keysym);
            if (code != eng::KeyCode::None) dispatcher.dispatchKeyReleased(code);
            return InputAction::None;
        }
        default:
            return InputAction::None;
    }
}

void SdlInputTranslator::handleMouseButton(const SDL_MouseButtonEvent& button, bool down,
                                           eng::EventDispatcher& dispatcher) {
    // SDL repeats touch-screen fingers as mouse events; the fingers count already.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const eng::Vec2 pixel = toOutput(static_cast<float>(button.x), static_cast<float>(button.y));
    const eng::Vec2 point = mapping_.pixelToDesign(pixel);
    if (down && hoverListener_) hoverListener_(nullptr);
    if (down) {
        if (mouseDown_ || !mapping_.isInViewport(pixel)) return;
        mouseDown_ = true;
        mouseLast_ = point;
        dispatcher.dispatchTouchBegan(kMouseTouchId, point);
    } else if (mouseDown_) {
        mouseDown_ = false;
        dispatcher.dispatchTouchEnded(kMouseTouchId, point);
        // Let go where it is, the mouse rests there again.
        if (hoverListener_) hoverListener_(mapping_.isInViewport(pixel) ? &point : nullptr);
    }
}

void SdlInputTranslator::handleMouseMotion(const SDL_MouseMotionEvent& motion, eng::EventDispatcher& dispatcher) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    const eng::Vec2 pixel = toOutput(static_cast<float>(motion.x), static_cast<float>(motion.y));
    const eng::Vec2 point = mapping_.pixelToDesign(pixel);
    if (!mouseDown_) {
        // Resting: only a free mouse hovers (no button at all held).
        if (!hoverListener_) return;
        const bool bFree = motion.state == 0 && mapping_.isInViewport(pixel);
        hoverListener_(bFree ? &point : nullptr);
        return;
    }
    if (point == mouseLast_) return;
    mouseLast_ = point;
    dispatcher.dispatchTouchMoved(kMouseTouchId, point);
}

void SdlInputTranslator::handleWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID || !wheelListener_) return;
    const eng::Vec2 pixel = toOutput(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY));
    if (!mapping_.isInViewport(pixel)) return;
    const float notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
    if (notches != 0.0f) wheelListener_(mapping_.pixelToDesign(pixel), notches);
}

// Finds the lowest id no finger holds. With ids 1 and 3 in use the search tries 1, then returns 2;
// with no finger down it returns 1. Ids are therefore reused after a finger lifts.
int SdlInputTranslator::freeFingerTouchId() const {
    std::set<int> used;
    for (const auto& entry : fingers_) used.insert(entry.second.id);
    int id = kFirstFingerTouchId;
    while (used.count(id)) ++id;
    return id;
}

void SdlInputTranslator::handleFinger(const SDL_TouchFingerEvent& finger, eng::EventDispatcher& dispatcher) {
    // SDL can also repeat the mouse as a finger; the mouse counts already.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // Finger positions are fractions of the window.
    const eng::Vec2 pixel(finger.x * static_cast<float>(mapping_.getFrameWidth()),
                          finger.y * static_cast<float>(mapping_.getFrameHeight()));
    const eng::Vec2 point = mapping_.pixelToDesign(pixel);
    const FingerKey key(finger.touchId, finger.fingerId);
    auto it = fingers_.find(key);

    if (finger.type == SDL_FINGERDOWN) {
        if (it != fingers_.end() || !mapping_.isInViewport(pixel)) return;
        const int id = freeFingerTouchId();
        fingers_[key] = ActiveTouch{id, point};
        dispatcher.dispatchTouchBegan(id, point);
        return;
    }
    if (it == fingers_.end()) return;  // began on a border, or cancelled
    // The id is copied because the erase below invalidates the iterator before the end is
    // dispatched.
    const int id = it->second.id;
    if (finger.type == SDL_FINGERMOTION) {
        if (point == it->second.last) return;
        it->second.last = point;
        dispatcher.dispatchTouchMoved(id, point);
    } else {
        fingers_.erase(it);
        dispatcher.dispatchTouchEnded(id, point);
    }
}

void SdlInputTranslator::cancelAllTouches(eng::EventDispatcher& dispatcher) {
    if (mouseDown_) {
        mouseDown_ = false;
        dispatcher.dispatchTouchCancelled(kMouseTouchId, mouseLast_);
    }
    // The map is emptied before the first finger is cancelled, so a handler that calls back into
    // the translator cannot disturb this loop. The clear() is needed because a moved-from map is
    // only promised to be valid, not empty.
    const auto fingers = std::move(fingers_);
    fingers_.clear();
    for (const auto& entry : fingers) dispatcher.dispatchTouchCancelled(entry.second.id, entry.second.last);
}

}  // namespace desktop
