#include "desktop/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, bool fullscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        eng::debugLog("window: cannot start SDL video: %s", SDL_GetError());
        return nullptr;
    }
    int width = 0;
    int height = 0;
    firstWindowSize(width, height);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        eng::debugLog("window: cannot open the window: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer) {
        eng::debugLog("window: cannot make a renderer: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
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
        eng::debugLog("window: cannot switch full screen: %s", SDL_GetError());
    }
}

void SdlWindow::coverDisplay(bool cover) {
    if (cover) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) {
            eng::debugLog("window: cannot find the display: %s", SDL_GetError());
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
