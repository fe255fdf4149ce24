// Game controllers through SDL's game-controller API: each one is opened when
// it arrives (plugged in before or during play) and closed when it goes.
// Buttons go down and up as holders; the left stick acts as four d-pad
// buttons, pressed past a firm tilt and let go once it is nearly centred
// again, so a resting stick does not flicker. A controller that goes away
// lets go of everything it held.
#pragma once

#include <SDL.h>

#include <map>

#include "desktop/play/PadBindings.h"

class PlayInput;

// Starts SDL's controller support; controllers already plugged in then
// arrive as events. False (with a log line) when it cannot start.
bool startControllers();

class Controllers {
public:
    Controllers() = default;
    ~Controllers();
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    // Controller events go to input; false for any other event.
    bool handleEvent(const SDL_Event& event, PlayInput& input);
    size_t getOpenCount() const { return open_.size(); }

private:
    struct Stick {
        bool bHeld[4] = {false, false, false, false};  // by StickDirection
    };
    void moveStick(SDL_JoystickID id, SDL_GameControllerAxis axis, Sint16 value, PlayInput& input);

    std::map<SDL_JoystickID, SDL_GameController*> open_;
    std::map<SDL_JoystickID, Stick> stick_;
};
