#include "desktop/driver/VirtualController.h"

#include "engine/base/Log.h"

VirtualController::VirtualController(std::function<void(const SDL_Event&)> sink) : m_fnSink(std::move(sink)) {}

VirtualController::~VirtualController() {
    if (m_pJoystick) SDL_JoystickClose(m_pJoystick);
    if (m_lDeviceIndex >= 0) SDL_JoystickDetachVirtual(m_lDeviceIndex);
    if (m_bInitialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool VirtualController::attach() {
    if (m_bTried) return m_pJoystick != nullptr;
    m_bTried = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        eng::debugLog("controller: no controller support: %s", SDL_GetError());
        return false;
    }
    m_bInitialised = true;
    m_lDeviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
    if (m_lDeviceIndex < 0) {
        eng::debugLog("controller: no virtual controller: %s", SDL_GetError());
        return false;
    }
    // The arrival goes through the queue first; the game opens its own handle.
    pump();
    m_pJoystick = SDL_JoystickOpen(m_lDeviceIndex);
    return m_pJoystick != nullptr;
}

void VirtualController::pump() {
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) m_fnSink(event);
}

void VirtualController::setButton(SDL_GameControllerButton button, bool bDown) {
    if (attach()) {
        SDL_JoystickSetVirtualButton(m_pJoystick, button, bDown ? 1 : 0);
        pump();
        return;
    }
    SDL_Event event{};
    event.type = bDown ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = 0;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = bDown ? SDL_PRESSED : SDL_RELEASED;
    m_fnSink(event);
}
