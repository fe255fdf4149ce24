// The game window: SDL video, a resizable window that shows the 640 × 960
// design area whole, its accelerated SDL renderer (vsync off: the program
// paces its own 60 frames a second) and the SdlRenderer that draws into it.
// Full screen is the desktop-sized kind, toggled on request. Without a window
// manager to honour that request, the window covers the display itself (no
// border, the display's place and size) and goes back to where it was.
//
// The window carries the game's icon and a window class (X11 WM_CLASS, the
// Wayland app id) equal to the desktop entry's name, so that taskbars show
// the icon and group the window with its launcher. SDL's offscreen and dummy
// video drivers show nothing to anyone; they are used only when
// SDL_VIDEODRIVER asks for them.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "desktop/sdl/SdlRenderer.h"

namespace desktop {

// What the desktop knows the window by.
struct WindowLabel {
    std::string title;
    std::string windowClass;  // the desktop entry's name, without ".desktop"
    std::string iconPath;     // a PNG; "" or unreadable: the system's own icon
};

class SdlWindow {
public:
    // Initialises SDL video and opens the window; null, with `problem` saying
    // why in one sentence, when there is no graphical session or no renderer.
    // The first window size is the design size, shrunk to fit the display.
    static std::unique_ptr<SdlWindow> open(const WindowLabel& label, bool fullscreen, std::string& problem);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& getRenderer() { return *renderer_; }
    SDL_Window* getSdlWindow() const { return window_; }
    // The size that mouse events are measured in (window coordinates).
    void getWindowSize(int& width, int& height) const;
    // The size drawn into, in pixels (larger than the window size on
    // high-density screens).
    void getOutputSize(int& width, int& height) const;

    void setFullscreen(bool fullscreen);
    void toggleFullscreen() { setFullscreen(!isFullscreen()); }
    bool isFullscreen() const;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* sdlRenderer);
    // Full screen done by the window itself, for X without a window manager.
    void coverDisplay(bool cover);

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    bool coversDisplay_ = false;
    SDL_Rect windowed_{0, 0, 0, 0};  // place and size before covering the display
};

}  // namespace desktop
