#include "web/WebGame.h"

#include <SDL.h>
#include <emscripten.h>

#include "desktop/sdl/SdlAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/scene/Director.h"
#include "engine/store/StoreWriter.h"
#include "web/SaveFolder.h"
#include "web/WebHostPlatform.h"

namespace web {

namespace {

EM_JS(int, jsPageWidth, (), { return window.innerWidth; });
EM_JS(int, jsPageHeight, (), { return window.innerHeight; });

double nowSeconds() { return emscripten_get_now() / 1000.0; }

// The first frame's time since the page's navigation began, for the benchmark.
EM_JS(void, jsNoteFirstFrame, (), { Module.peta_firstFrameMs = performance.now(); });

}  // namespace

std::unique_ptr<WebGame> WebGame::start(const std::string& resourcesDir, const std::string& dataDir, long seed) {
    // Fingers are touches of their own; SDL must not also play them as the
    // mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::unique_ptr<desktop::SdlWindow> window = desktop::SdlWindow::open("Peta's Relay", false);
    if (!window) return nullptr;
    std::unique_ptr<WebGame> game(new WebGame(std::move(window)));

    GameHostConfig config;
    config.resourcesDir = resourcesDir;
    config.dataDir = dataDir;
    config.seeded = seed >= 0;
    config.seed = config.seeded ? static_cast<unsigned>(seed) : 0;
    // Sound starts with the first touch or key: the browser holds the audio
    // back until then, and SDL resumes it on that first gesture.
    game->m_host = std::make_unique<GameHost>(config, std::make_unique<WebHostPlatform>(),
                                              desktop::createDesktopAudio());
    desktop::SdlRenderer& renderer = game->m_window->getRenderer();
    eng::setScreenCapturer([&renderer](const std::string& path) {
        eng::Director::getInstance()->drawScene(renderer);
        return renderer.saveImage(path);
    });
    eng::setStoreWriteListener([] { syncSaveFolder(); });
    game->m_host->launch();
    game->m_play = std::make_unique<DesktopPlay>(*game->m_host, game->m_window.get(), false);
    // A mouse (a desktop browser) hovers and turns its wheel as in the window.
    DesktopPlay* play = game->m_play.get();
    game->m_input.setHoverListener([play](const eng::Vec2* point) { play->input().hover(point); });
    game->m_input.setWheelListener([play](const eng::Vec2& point, float notches) { play->input().wheel(point, notches); });
    game->m_lastSeconds = nowSeconds();
    return game;
}

WebGame::WebGame(std::unique_ptr<desktop::SdlWindow> window) : m_window(std::move(window)) { followPageSize(); }

void WebGame::followPageSize() {
    // SDL keeps the canvas at the window's size and leaves the window alone
    // when the page changes (a turned phone, a resized browser window).
    const int pageWidth = jsPageWidth();
    const int pageHeight = jsPageHeight();
    int width = 0;
    int height = 0;
    m_window->getWindowSize(width, height);
    if (pageWidth <= 0 || pageHeight <= 0 || (pageWidth == width && pageHeight == height)) return;
    SDL_SetWindowSize(m_window->getSdlWindow(), pageWidth, pageHeight);
    m_window->getWindowSize(width, height);
    m_input.setWindowSize(width, height);
    m_bRedraw = true;
}

void WebGame::setPageHidden(bool hidden) {
    if (hidden == m_bHidden) return;
    m_bHidden = hidden;
    if (hidden) {
        m_host->enterBackground();
        syncSaveFolder();
    } else {
        m_host->enterForeground();
        m_lastSeconds = nowSeconds();  // no catching up for the time away
        m_bRedraw = true;
    }
}

void WebGame::takeEvents() {
    eng::EventDispatcher& events = *eng::Director::getInstance()->getEventDispatcher();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (desktop::eventNeedsRedraw(event)) m_bRedraw = true;
        if (event.type == SDL_FINGERDOWN) ++m_nFingersDown;
        if (event.type == SDL_MOUSEBUTTONDOWN) ++m_nMousePresses;
        if (m_play->handleEvent(event)) continue;  // keys and controllers
        switch (m_input.handleEvent(event, events)) {
            case desktop::InputAction::ToggleFullscreen:
                m_play->apply(WindowRequest::ToggleFullscreen);
                break;
            case desktop::InputAction::Resized:
                m_play->followPicture(m_input);
                m_bRedraw = true;
                break;
            default:
                break;
        }
    }
}

void WebGame::runFrame() {
    followPageSize();
    m_play->followPicture(m_input);
    if (m_play->takeRedraw()) m_bRedraw = true;
    takeEvents();
    const double now = nowSeconds();
    for (int ticks = m_clock.advance(now - m_lastSeconds); ticks > 0; --ticks) m_host->advanceFrame();
    m_lastSeconds = now;

    eng::Director* director = eng::Director::getInstance();
    const uint64_t changes = director->getSceneChangeCount();
    if (!m_bRedraw && changes == m_drawnChanges && m_nFramesDrawn > 0) return;
    desktop::SdlRenderer& renderer = m_window->getRenderer();
    director->drawScene(renderer);
    renderer.present();
    m_drawnChanges = changes;
    m_bRedraw = false;
    if (++m_nFramesDrawn == 1) jsNoteFirstFrame();
}

}  // namespace web
