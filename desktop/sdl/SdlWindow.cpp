#include "desktop/sdl/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "desktop/sdl/SdlFiles.h"
#include "desktop/sdl/WindowManagerCheck.h"
#include "engine/base/Log.h"

namespace desktop {

namespace {

// The design size, shrunk (keeping its shape) to fit the display's usable area.
void firstWindowSize(int& width, int& height) {
    width = static_cast<int>(ShowAllMapping::kDesignWidth);
    height = static_cast<int>(ShowAllMapping::kDesignHeight);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const float fit = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(width),
                                0.9f * static_cast<float>(usable.h) / static_cast<float>(height)});
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * fit)));
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * fit)));
}

#ifndef __EMSCRIPTEN__
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] != '\0';
}
#endif

// True when SDL_VIDEODRIVER (a comma-separated list) names the driver.
bool videoDriverAskedFor(const char* driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked) return false;
    std::istringstream names(asked);
    std::string name;
    while (std::getline(names, name, ',')) {
        if (SDL_strcasecmp(name.c_str(), driver) == 0) return true;
    }
    return false;
}

// SDL falls back on drivers that open no visible window when there is no
// display; a player would wait for a window that never comes.
bool drawsToNoScreen(const char* driver) {
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

void setIcon(SDL_Window* window, const std::string& path) {
    if (path.empty()) return;
    SDL_Surface* icon = loadPictureFile(path);
    if (!icon) {
        eng::warningLog("window: cannot load the icon \"%s\": %s", path.c_str(), IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowLabel& label, bool fullscreen, std::string& problem) {
    // SDL reads the class from the environment when the window is made.
    if (!label.windowClass.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", label.windowClass.c_str(), 1);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", label.windowClass.c_str(), 1);
    }
#ifndef __EMSCRIPTEN__
    // Without a display to name there is nothing to try (the probes would
    // only print their own complaints), unless a driver is asked for. A
    // browser page is its own display.
    if (!std::getenv("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        problem = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = std::string("cannot start the video: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (drawsToNoScreen(driver) && !videoDriverAskedFor(driver)) {
        problem = "the display cannot be reached";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    int width = 0;
    int height = 0;
    firstWindowSize(width, height);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(label.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        problem = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer) {
        problem = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    setIcon(window, label.iconPath);
    std::unique_ptr<SdlWindow> opened(new SdlWindow(window, sdlRenderer));
    // Full screen the same way F11 does it, with or without a window manager.
    if (fullscreen) opened->setFullscreen(true);
    return opened;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* sdlRenderer)
    : window_(window), sdlRenderer_(sdlRenderer), renderer_(SdlRenderer::createForWindow(sdlRenderer)) {}

SdlWindow::~SdlWindow() {
    renderer_.reset();  // frees its textures while the SDL renderer lives
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::getWindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void SdlWindow::getOutputSize(int& width, int& height) const {
    SDL_GetRendererOutputSize(sdlRenderer_, &width, &height);
}

void SdlWindow::setFullscreen(bool fullscreen) {
    if (fullscreen == isFullscreen()) return;
    if (!hasWindowManager(window_)) {
        coverDisplay(fullscreen);
        return;
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        eng::warningLog("window: cannot switch full screen: %s", SDL_GetError());
    }
}

void SdlWindow::coverDisplay(bool cover) {
    if (cover) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) {
            eng::warningLog("window: cannot find the display: %s", SDL_GetError());
            return;
        }
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        eng::debugLog("window: no window manager; covering the display (%d x %d)", bounds.w, bounds.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        eng::debugLog("window: back to %d x %d", windowed_.w, windowed_.h);
    }
    coversDisplay_ = cover;
}

bool SdlWindow::isFullscreen() const {
    if (coversDisplay_) return true;
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

}  // namespace desktop
