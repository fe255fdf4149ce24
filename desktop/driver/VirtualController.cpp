#include "desktop/driver/VirtualController.h"

#include "engine/base/Log.h"

VirtualController::VirtualController(std::function<void(const SDL_Event&)> sink) : sink_(std::move(sink)) {}

VirtualController::~VirtualController() {
    if (joystick_) SDL_JoystickClose(joystick_);
    if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool VirtualController::attach() {
    if (tried_) return joystick_ != nullptr;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        eng::debugLog("controller: no controller support: %s", SDL_GetError());
        return false;
    }
    initialised_ = true;
    deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                             SDL_CONTROLLER_BUTTON_MAX, 0);
    if (deviceIndex_ < 0) {
        eng::debugLog("controller: no virtual controller: %s", SDL_GetError());
        return false;
    }
    // The arrival goes through the queue first; the game opens its own handle.
    pump();
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    return joystick_ != nullptr;
}

void VirtualController::pump() {
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) sink_(event);
}

void VirtualController::setButton(SDL_GameControllerButton button, bool bDown) {
    if (attach()) {
        SDL_JoystickSetVirtualButton(joystick_, button, bDown ? 1 : 0);
        pump();
        return;
    }
    SDL_Event event{};
    event.type = bDown ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = 0;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = bDown ? SDL_PRESSED : SDL_RELEASED;
    sink_(event);
}
