// What each key and game-controller button means to the game on the desktop.
// Keys go by physical position (scancodes), so every keyboard layout gets
// the same shape:
//   Q W E over A S D    the on-screen pad: LFront Front RFront / LBack Back RBack
//   arrows              Up Front, Down Back, Left LFront, Right RFront;
//                       with Shift, Left LBack and Right RBack
//   Space, Enter        catch and release
//   Escape, P           pause and resume in a stage
//   Tab (held)          a move key previews its move instead of making it
//   H                   a hint: the next move of a way from here
//   Escape, Backspace   the back key outside the pad (Escape only off stage)
//   F1, Menu            the menu key
// Off the pad (every other screen, a paused or finished stage) the arrows
// move the focus, Tab and Shift+Tab go through the buttons, Enter and Space
// press the focused one, Page Up and Page Down switch tabs or page a list.
// A controller's d-pad and left stick act as the arrow keys, its shoulder
// buttons as LBack and RBack (Page Up and Page Down off the pad), A catches
// (presses), Start pauses, B is the back key, Y asks for a hint.
// Holder ids tell apart every key and every controller input that can hold
// a pad control.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/Touch.h"
#include "engine/ui/FocusNavigator.h"
#include "gameplay/PadInput.h"

struct KeyMeaning {
    std::optional<PadControl> pad;             // in a stage
    bool bPreview = false;                     // the preview key, in a stage
    bool bHint = false;                        // the hint key, in a stage
    eng::KeyCode engineKey = eng::KeyCode::None;  // released off the pad: the hardware key
    bool bConfirm = false;                     // answers the quit question with QUIT
    bool bCancel = false;                      // answers it with CANCEL
    std::optional<eng::FocusNavigator::Action> focus;  // off the pad: what it does to the focus

    bool isNothing() const {
        return !pad && !bPreview && !bHint && engineKey == eng::KeyCode::None && !bConfirm && !bCancel && !focus;
    }
};

KeyMeaning keyMeaning(SDL_Scancode scancode, bool bShift);
// The engine key a released SDL key stands for (KeyCode::None if none):
// Escape, Backspace and the Android back key are Back; the menu
// (application) key and F1 are Menu.
eng::KeyCode engineKeyFor(const SDL_Keysym& key);
// F11 or Alt+Enter pressed (not a repeat): the full-screen toggle.
bool isFullscreenToggle(const SDL_KeyboardEvent& key);
KeyMeaning controllerButtonMeaning(SDL_GameControllerButton button);

// The left stick's four directions, each held like a d-pad button.
enum class StickDirection { Up = 0, Down, Left, Right };
KeyMeaning stickMeaning(StickDirection direction);

int32_t keyHolder(SDL_Scancode scancode);
int32_t controllerButtonHolder(SDL_JoystickID controller, SDL_GameControllerButton button);
int32_t stickHolder(SDL_JoystickID controller, StickDirection direction);
// True for a holder of controller's inputs.
bool isHolderOfController(int32_t holder, SDL_JoystickID controller);

// Scancode and controller button names as the driver's scripts write them
// (SDL's own names); nullopt for a name SDL does not know.
std::optional<SDL_Scancode> scancodeFromName(const std::string& name);
std::optional<SDL_GameControllerButton> controllerButtonFromName(const std::string& name);
