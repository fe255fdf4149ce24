// The driver's game controller: one of SDL's virtual joysticks, attached the
// first time a script presses a button. Its button changes travel SDL's own
// way (the joystick, SDL's controller mapping, the event queue) into the
// same handler a real controller's events reach. Where SDL cannot attach a
// virtual joystick, the button events are made up directly instead.
#pragma once

#include <SDL.h>

#include <functional>

class VirtualController {
public:
    // Every SDL event the controller produces goes to sink.
    explicit VirtualController(std::function<void(const SDL_Event&)> sink);
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    void setButton(SDL_GameControllerButton button, bool bDown);

private:
    bool attach();
    void pump();

    std::function<void(const SDL_Event&)> sink_;
    bool tried_ = false;
    bool initialised_ = false;
    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};
