#include "desktop/play/PadBindings.h"


namespace {

constexpr int32_t kControllerHolderBase = 1000;
constexpr int32_t kInputsPerController = 64;
constexpr int32_t kStickInputBase = 48;  // above every SDL controller button
constexpr int32_t kControllerSlots = 1024;

KeyMeaning padKey(PadControl control) {
    KeyMeaning meaning;
    meaning.pad = control;
    return meaning;
}

using FocusAction = eng::FocusNavigator::Action;

KeyMeaning withFocus(KeyMeaning meaning, FocusAction action) {
    meaning.focus = action;
    return meaning;
}

KeyMeaning arrowKey(SDL_Scancode scancode, bool bShift) {
    switch (scancode) {
        case SDL_SCANCODE_UP: return withFocus(padKey(PadControl::Front), FocusAction::Up);
        case SDL_SCANCODE_DOWN: return withFocus(padKey(PadControl::Back), FocusAction::Down);
        case SDL_SCANCODE_LEFT:
            return withFocus(padKey(bShift ? PadControl::LBack : PadControl::LFront), FocusAction::Left);
        case SDL_SCANCODE_RIGHT:
            return withFocus(padKey(bShift ? PadControl::RBack : PadControl::RFront), FocusAction::Right);
        default: return KeyMeaning();
    }
}

}  // namespace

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

KeyMeaning keyMeaning(SDL_Scancode scancode, bool bShift) {
    KeyMeaning meaning;
    switch (scancode) {
        case SDL_SCANCODE_Q: return padKey(PadControl::LFront);
        case SDL_SCANCODE_W: return padKey(PadControl::Front);
        case SDL_SCANCODE_E: return padKey(PadControl::RFront);
        case SDL_SCANCODE_A: return padKey(PadControl::LBack);
        case SDL_SCANCODE_S: return padKey(PadControl::Back);
        case SDL_SCANCODE_D: return padKey(PadControl::RBack);
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_RIGHT:
            return arrowKey(scancode, bShift);
        case SDL_SCANCODE_SPACE: return withFocus(padKey(PadControl::Catch), FocusAction::Press);
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            meaning.pad = PadControl::Catch;
            meaning.bConfirm = true;
            meaning.focus = FocusAction::Press;
            return meaning;
        case SDL_SCANCODE_P: return padKey(PadControl::Pause);
        case SDL_SCANCODE_TAB:
            meaning.bPreview = true;
            meaning.focus = bShift ? FocusAction::Previous : FocusAction::Next;
            return meaning;
        case SDL_SCANCODE_PAGEUP:
            meaning.focus = FocusAction::PageUp;
            return meaning;
        case SDL_SCANCODE_PAGEDOWN:
            meaning.focus = FocusAction::PageDown;
            return meaning;
        case SDL_SCANCODE_H:
            meaning.bHint = true;
            return meaning;
        case SDL_SCANCODE_ESCAPE:
            meaning.pad = PadControl::Pause;
            break;
        default:
            break;
    }
    SDL_Keysym keysym{};
    keysym.scancode = scancode;
    meaning.engineKey = engineKeyFor(keysym);
    meaning.bCancel = meaning.engineKey == eng::KeyCode::Back;
    if (meaning.bCancel) meaning.focus = FocusAction::Back;
    return meaning;
}

KeyMeaning controllerButtonMeaning(SDL_GameControllerButton button) {
    KeyMeaning meaning;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return arrowKey(SDL_SCANCODE_UP, false);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return arrowKey(SDL_SCANCODE_DOWN, false);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return arrowKey(SDL_SCANCODE_LEFT, false);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return arrowKey(SDL_SCANCODE_RIGHT, false);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return withFocus(padKey(PadControl::LBack), FocusAction::PageUp);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return withFocus(padKey(PadControl::RBack), FocusAction::PageDown);
        case SDL_CONTROLLER_BUTTON_A:
            meaning.pad = PadControl::Catch;
            meaning.bConfirm = true;
            meaning.focus = FocusAction::Press;
            return meaning;
        case SDL_CONTROLLER_BUTTON_START: return padKey(PadControl::Pause);
        case SDL_CONTROLLER_BUTTON_B:
            meaning.engineKey = eng::KeyCode::Back;
            meaning.bCancel = true;
            meaning.focus = FocusAction::Back;
            return meaning;
        case SDL_CONTROLLER_BUTTON_Y:
            meaning.bHint = true;
            return meaning;
        default:
            return meaning;
    }
}

KeyMeaning stickMeaning(StickDirection direction) {
    switch (direction) {
        case StickDirection::Up: return arrowKey(SDL_SCANCODE_UP, false);
        case StickDirection::Down: return arrowKey(SDL_SCANCODE_DOWN, false);
        case StickDirection::Left: return arrowKey(SDL_SCANCODE_LEFT, false);
        case StickDirection::Right: return arrowKey(SDL_SCANCODE_RIGHT, false);
    }
    return KeyMeaning();
}

int32_t keyHolder(SDL_Scancode scancode) { return static_cast<int32_t>(scancode); }

namespace {

int32_t controllerBase(SDL_JoystickID controller) {
    const int32_t slot = static_cast<int32_t>(controller) % kControllerSlots;
    return kControllerHolderBase + (slot < 0 ? -slot : slot) * kInputsPerController;
}

}  // namespace

int32_t controllerButtonHolder(SDL_JoystickID controller, SDL_GameControllerButton button) {
    return controllerBase(controller) + static_cast<int32_t>(button);
}

int32_t stickHolder(SDL_JoystickID controller, StickDirection direction) {
    return controllerBase(controller) + kStickInputBase + static_cast<int32_t>(direction);
}

bool isHolderOfController(int32_t holder, SDL_JoystickID controller) {
    const int32_t base = controllerBase(controller);
    return holder >= base && holder < base + kInputsPerController;
}

std::optional<SDL_Scancode> scancodeFromName(const std::string& name) {
    const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return scancode;
}

std::optional<SDL_GameControllerButton> controllerButtonFromName(const std::string& name) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return button;
}
