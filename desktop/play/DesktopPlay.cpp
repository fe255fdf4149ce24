#include "desktop/play/DesktopPlay.h"

#include "desktop/sdl/SdlInput.h"
#include "desktop/sdl/SdlWindow.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/FocusNavigator.h"
#include "host/GameHost.h"

DesktopPlay::DesktopPlay(GameHost& host, desktop::SdlWindow* window, bool bIntegerScale)
    : m_host(host), m_pWindow(window), m_input(host), m_prefs(host.userDefaults()),
      m_bIntegerScale(bIntegerScale || m_prefs.isIntegerScale()) {
    if (m_pWindow) m_pWindow->getRenderer().setIntegerScale(m_bIntegerScale);
}

bool DesktopPlay::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            apply(m_input.handleKey(event.key));
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_input.releaseAll();
            return false;
        default:
            return m_input.handleControllerEvent(event);
    }
}

void DesktopPlay::apply(WindowRequest request) {
    switch (request) {
        case WindowRequest::None:
            return;
        case WindowRequest::ToggleFullscreen:
            if (!m_pWindow) {
                eng::debugLog("window: no window to show full screen");
                return;
            }
            m_pWindow->toggleFullscreen();
            break;
        case WindowRequest::ToggleIntegerScale:
            m_bIntegerScale = !m_bIntegerScale;
            m_prefs.setIntegerScale(m_bIntegerScale);
            eng::debugLog("window: whole-number scale %s", m_bIntegerScale ? "on" : "off");
            if (m_pWindow) m_pWindow->getRenderer().setIntegerScale(m_bIntegerScale);
            break;
    }
    pictureMustBeRedrawn();
}

void DesktopPlay::followPicture(desktop::SdlInputTranslator& translator) {
    if (!m_pWindow) return;
    desktop::SdlRenderer& renderer = m_pWindow->getRenderer();
    int windowWidth = 0;
    int windowHeight = 0;
    m_pWindow->getWindowSize(windowWidth, windowHeight);
    const bool bChanged = renderer.followOutputSize();
    translator.followOutput(renderer.getMapping(), windowWidth, windowHeight);
    // The focus frame lays its edges on the picture's own pixels.
    m_host.focus().setPixelsPerPoint(renderer.getMapping().getScale());
    if (!bChanged) return;
    const desktop::ShowAllMapping& mapping = renderer.getMapping();
    eng::Director::getInstance()->setFrameSize(
        eng::Size(static_cast<float>(mapping.getFrameWidth()), static_cast<float>(mapping.getFrameHeight())));
    pictureMustBeRedrawn();
}

bool DesktopPlay::takeRedraw() {
    const bool bRedraw = m_bRedraw;
    m_bRedraw = false;
    return bRedraw;
}
