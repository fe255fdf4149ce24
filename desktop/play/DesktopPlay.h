// What the desktop adds to play, for the window and the scripted driver
// alike: the keys, controllers and hover of PlayInput, the window's own
// settings, and the window requests those keys make (full screen, the
// whole-number scale). Without a window (a headless script) the requests
// still change and store the settings, and full screen is only logged.
#pragma once

#include <SDL.h>

#include "desktop/play/DisplayPrefs.h"
#include "desktop/play/PlayInput.h"

class GameHost;

namespace desktop {
class SdlInputTranslator;
class SdlWindow;
}  // namespace desktop

class DesktopPlay {
public:
    // window may be null. bIntegerScale: --integer-scale was given; without
    // it the stored setting decides.
    DesktopPlay(GameHost& host, desktop::SdlWindow* window, bool bIntegerScale);

    PlayInput& input() { return input_; }
    DisplayPrefs& prefs() { return prefs_; }
    bool isIntegerScale() const { return integerScale_; }

    // Keys and controller events are handled here (true); focus loss lets
    // go of every key and button and is passed on too (false), as is every
    // other event.
    bool handleEvent(const SDL_Event& event);
    void apply(WindowRequest request);

    // Lays the picture and the input mapping out for the window's real output
    // size as it is now; call once per pass of the loop, and after a resize.
    void followPicture(desktop::SdlInputTranslator& translator);
    // The picture on screen no longer matches what it should show (full
    // screen toggled, output size or scale changed): the next pass must draw.
    void pictureMustBeRedrawn() { redraw_ = true; }
    // True once after pictureMustBeRedrawn().
    bool takeRedraw();

private:
    GameHost& host_;
    desktop::SdlWindow* window_;
    PlayInput input_;
    DisplayPrefs prefs_;
    bool integerScale_;
    bool redraw_ = true;
};
