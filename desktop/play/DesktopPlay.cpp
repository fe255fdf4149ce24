#include "desktop/play/DesktopPlay.h"

#include "desktop/sdl/SdlInput.h"
#include "desktop/sdl/SdlWindow.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/FocusNavigator.h"
#include "host/GameHost.h"

DesktopPlay::DesktopPlay(GameHost& host, desktop::SdlWindow* window, bool bIntegerScale)
    : host_(host), window_(window), input_(host), prefs_(host.userDefaults()),
      integerScale_(bIntegerScale || prefs_.isIntegerScale()) {
    if (window_) window_->getRenderer().setIntegerScale(integerScale_);
}

bool DesktopPlay::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            apply(input_.handleKey(event.key));
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.releaseAll();
            return false;
        default:
            return input_.handleControllerEvent(event);
    }
}

void DesktopPlay::apply(WindowRequest request) {
    switch (request) {
        case WindowRequest::None:
            return;
        case WindowRequest::ToggleFullscreen:
            if (!window_) {
                eng::debugLog("window: no window to show full screen");
                return;
            }
            window_->toggleFullscreen();
            break;
        case WindowRequest::ToggleIntegerScale:
            integerScale_ = !integerScale_;
            prefs_.setIntegerScale(integerScale_);
            eng::debugLog("window: whole-number scale %s", integerScale_ ? "on" : "off");
            if (window_) window_->getRenderer().setIntegerScale(integerScale_);
            break;
    }
    pictureMustBeRedrawn();
}

void DesktopPlay::followPicture(desktop::SdlInputTranslator& translator) {
    if (!window_) return;
    desktop::SdlRenderer& renderer = window_->getRenderer();
    int windowWidth = 0;
    int windowHeight = 0;
    window_->getWindowSize(windowWidth, windowHeight);
    const bool bChanged = renderer.followOutputSize();
    translator.followOutput(renderer.getMapping(), windowWidth, windowHeight);
    // The focus frame lays its edges on the picture's own pixels.
    host_.focus().setPixelsPerPoint(renderer.getMapping().getScale());
    if (!bChanged) return;
    const desktop::ShowAllMapping& mapping = renderer.getMapping();
    eng::Director::getInstance()->setFrameSize(
        eng::Size(static_cast<float>(mapping.getFrameWidth()), static_cast<float>(mapping.getFrameHeight())));
    pictureMustBeRedrawn();
}

bool DesktopPlay::takeRedraw() {
    const bool bRedraw = redraw_;
    redraw_ = false;
    return bRedraw;
}
