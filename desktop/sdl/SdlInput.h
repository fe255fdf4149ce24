// Turns SDL events into the engine's touches and keys.
//
// The left mouse button is touch 0; each finger of a touch screen is a touch
// of its own, numbered from 1 up while it is down. Positions are mapped from
// window coordinates to design points with the show-all mapping. A touch
// that begins on a border is dropped with all that follows it; one that began
// on the design area and moves onto a border still moves and ends there.
// Losing the window focus cancels the touches in progress, so a finger or a
// button released elsewhere cannot stay held.
//
// Keys are delivered on release: Escape, Backspace and the Android back key
// as KeyCode::Back, the menu (application) key and F1 as KeyCode::Menu. F11
// and Alt+Enter ask the window owner to toggle full screen.
//
// Nothing here needs a window: feed it SDL_Event values.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <utility>

#include "desktop/sdl/ShowAllMapping.h"
#include "engine/input/Touch.h"

namespace eng {
class EventDispatcher;
}

namespace desktop {

// What the window owner should do after an event.
enum class InputAction {
    None,
    ToggleFullscreen,
    Quit,
    Resized,  // the window size changed; the translator follows it already
};

// The engine key a released SDL key stands for (KeyCode::None if none).
eng::KeyCode engineKeyFor(const SDL_Keysym& key);
// F11 or Alt+Enter pressed (not a repeat): the full-screen toggle.
bool isFullscreenToggle(const SDL_KeyboardEvent& key);

class SdlInputTranslator {
public:
    static constexpr int kMouseTouchId = 0;
    static constexpr int kFirstFingerTouchId = 1;

    // The window size in window coordinates (SDL_GetWindowSize), which is
    // what mouse events are measured in.
    explicit SdlInputTranslator(int windowWidth = 640, int windowHeight = 960);

    void setWindowSize(int width, int height);
    // Follows the mapping the renderer draws with (in output pixels) for a
    // window of the given size in window coordinates; on high-density
    // screens the two differ.
    void followOutput(const ShowAllMapping& output, int windowWidth, int windowHeight);
    const ShowAllMapping& getMapping() const { return mapping_; }
    // Called when the mouse rests on a design point with no button pressed,
    // and with nullptr when it leaves the picture or a button goes down.
    void setHoverListener(std::function<void(const eng::Vec2*)> listener) { hoverListener_ = std::move(listener); }
    // Called when the wheel (or a touchpad's two-finger scroll) turns over
    // the picture: the design point under the mouse and the notches turned,
    // negative towards the player (scrolling down).
    void setWheelListener(std::function<void(const eng::Vec2&, float)> listener) {
        wheelListener_ = std::move(listener);
    }

    InputAction handleEvent(const SDL_Event& event, eng::EventDispatcher& dispatcher);
    // Ends every touch in progress as cancelled.
    void cancelAllTouches(eng::EventDispatcher& dispatcher);
    size_t getActiveTouchCount() const { return (mouseDown_ ? 1 : 0) + fingers_.size(); }

private:
    using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;
    struct ActiveTouch {
        int id;
        eng::Vec2 last;  // design point
    };

    void handleMouseButton(const SDL_MouseButtonEvent& button, bool down, eng::EventDispatcher& dispatcher);
    void handleMouseMotion(const SDL_MouseMotionEvent& motion, eng::EventDispatcher& dispatcher);
    void handleFinger(const SDL_TouchFingerEvent& finger, eng::EventDispatcher& dispatcher);
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    int freeFingerTouchId() const;

    // Window coordinates to output pixels.
    eng::Vec2 toOutput(float x, float y) const { return {x * outputPerWindowX_, y * outputPerWindowY_}; }

    ShowAllMapping mapping_;
    float outputPerWindowX_ = 1.0f;
    float outputPerWindowY_ = 1.0f;
    std::function<void(const eng::Vec2*)> hoverListener_;
    std::function<void(const eng::Vec2&, float)> wheelListener_;
    bool mouseDown_ = false;
    eng::Vec2 mouseLast_;
    std::map<FingerKey, ActiveTouch> fingers_;
};

}  // namespace desktop
