#include "desktop/play/Controllers.h"

#include "desktop/play/PlayInput.h"
#include "engine/base/Log.h"

namespace {

// A direction is pressed past half a tilt and let go below a third of one.
constexpr int kStickPress = 16384;
constexpr int kStickRelease = 10923;

}  // namespace

bool startControllers() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) return true;
    eng::debugLog("controller: no controller support: %s", SDL_GetError());
    return false;
}

Controllers::~Controllers() {
    for (auto& entry : open_) SDL_GameControllerClose(entry.second);
}

bool Controllers::handleEvent(const SDL_Event& event, PlayInput& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (!controller) {
                eng::warningLog("controller: cannot open device %d: %s", event.cdevice.which, SDL_GetError());
                return true;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (open_.count(id)) {
                SDL_GameControllerClose(controller);  // opened once already
                return true;
            }
            open_[id] = controller;
            eng::debugLog("controller: %s connected", SDL_GameControllerName(controller));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const SDL_JoystickID id = event.cdevice.which;
            input.releaseHolders([id](int32_t holder) { return isHolderOfController(holder, id); });
            stick_.erase(id);
            const auto it = open_.find(id);
            if (it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
                eng::debugLog("controller: disconnected");
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
            const int32_t holder = controllerButtonHolder(event.cbutton.which, button);
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                input.holderDown(holder, controllerButtonMeaning(button));
            } else {
                input.holderUp(holder);
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            moveStick(event.caxis.which, static_cast<SDL_GameControllerAxis>(event.caxis.axis), event.caxis.value,
                      input);
            return true;
        default:
            return false;
    }
}

void Controllers::moveStick(SDL_JoystickID id, SDL_GameControllerAxis axis, Sint16 value, PlayInput& input) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // Negative x is left; negative y is up.
    const StickDirection negative = axis == SDL_CONTROLLER_AXIS_LEFTX ? StickDirection::Left : StickDirection::Up;
    const StickDirection positive = axis == SDL_CONTROLLER_AXIS_LEFTX ? StickDirection::Right : StickDirection::Down;
    Stick& stick = stick_[id];
    auto follow = [&](StickDirection direction, int tilt) {
        bool& held = stick.bHeld[static_cast<int>(direction)];
        const int32_t holder = stickHolder(id, direction);
        if (!held && tilt >= kStickPress) {
            held = true;
            input.holderDown(holder, stickMeaning(direction));
        } else if (held && tilt < kStickRelease) {
            held = false;
            input.holderUp(holder);
        }
    };
    follow(negative, -static_cast<int>(value));
    follow(positive, static_cast<int>(value));
}
