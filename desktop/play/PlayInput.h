// The desktop's keys, game controllers and resting mouse, on their way into
// the game. Every key or controller input goes down and up as one holder
// with a meaning (PadBindings.h), and where it goes is decided when it goes
// down; its release follows it there:
//   - the quit question, while it is open (Escape or Backspace cancels on
//     the release; the arrows and Enter work its focus, which starts on QUIT);
//   - the host's pad seam, while a stage is played (moves, catch, pause,
//     preview, hint): this is the only way keys reach a stage; a paused
//     stage keeps only its pause key;
//   - the focus (FocusNavigator.h): arrows, Tab, Enter, the page keys, and
//     the back key where the screen has a back button, which it presses;
//   - otherwise the game's hardware keys, on release (back and menu).
// F11 and Alt+Enter (full screen) and F10 (whole-number scale) are asked of
// the window owner. Key repeats from the system are ignored: holding is the
// game's business. The window and the scripted driver both come through
// here, so scripts press keys exactly as players do.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

#include "desktop/play/Controllers.h"
#include "desktop/play/PadBindings.h"
#include "engine/base/Geometry.h"

class GameHost;

// What the window owner should do after a key.
enum class WindowRequest {
    None,
    ToggleFullscreen,
    ToggleIntegerScale,
};

class PlayInput {
public:
    explicit PlayInput(GameHost& host);

    WindowRequest handleKey(const SDL_KeyboardEvent& key);
    // Controller arrivals, removals, buttons and stick moves; false for any
    // other event.
    bool handleControllerEvent(const SDL_Event& event) { return controllers_.handleEvent(event, *this); }
    // The mouse rests on design point p with no button pressed; nullptr when
    // it left the picture or a button went down.
    void hover(const eng::Vec2* p);
    // The mouse wheel turned `notches` at design point p (negative scrolls
    // down); without a point, at the last point the mouse rested on.
    void wheel(const eng::Vec2& p, float notches);
    void wheel(float notches) { wheel(pointer_, notches); }
    // The window lost the focus: every held key and button is let go
    // without firing anything.
    void releaseAll();

    // One holder goes down with a meaning, or up.
    void holderDown(int32_t holder, const KeyMeaning& meaning);
    void holderUp(int32_t holder);
    // Lets go of every holder that the test accepts, without firing.
    template <class Test>
    void releaseHolders(Test test);

    size_t getHeldCount() const { return down_.size(); }

private:
    enum class Target { Dialog, Pad, Focus, Engine, Window };
    struct Down {
        Target target;
        KeyMeaning meaning;
    };
    Target targetFor(const KeyMeaning& meaning) const;
    bool padTakes(const KeyMeaning& meaning) const;
    void releaseOnPad(int32_t holder, const KeyMeaning& meaning);
    void cancelFocusPress();

    GameHost& host_;
    Controllers controllers_;
    std::map<int32_t, Down> down_;
    eng::Vec2 pointer_{320, 480};
};

template <class Test>
void PlayInput::releaseHolders(Test test) {
    for (auto it = down_.begin(); it != down_.end();) {
        if (!test(it->first)) {
            ++it;
            continue;
        }
        if (it->second.target == Target::Pad) releaseOnPad(it->first, it->second.meaning);
        if (it->second.target == Target::Focus) cancelFocusPress();
        it = down_.erase(it);
    }
}
