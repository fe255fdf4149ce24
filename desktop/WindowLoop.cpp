#include "desktop/WindowLoop.h"

#include <SDL.h>

#include <cstdio>

#include "desktop/Options.h"
#include "desktop/PlayMap.h"
#include "desktop/ScriptMode.h"
#include "desktop/gallery/SceneGallery.h"
#include "desktop/host/GameHost.h"
#include "desktop/play/DesktopPlay.h"
#include "desktop/sdl/SdlAudioPlayer.h"
#include "desktop/sdl/SdlInput.h"
#include "desktop/sdl/SdlWindow.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/scene/Director.h"

namespace {

// At most this many ticks catch up after a stall, so a long pause (a dragged
// window) does not fast-forward the game.
constexpr int kMaxTicksPerPass = 5;

}  // namespace

int runWindow(const Options& options, const GameHostConfig& config) {
    std::unique_ptr<desktop::SdlWindow> window = desktop::SdlWindow::open("Peta's Relay", options.fullscreen);
    if (!window) {
        std::fprintf(stderr,
                     "peta-relay: no window could be opened. The game needs a graphical session;\n"
                     "without one, run it with --headless --script FILE.\n");
        return 1;
    }
    GameHost host(config, desktop::createDesktopAudio());
    desktop::SdlRenderer& renderer = window->getRenderer();
    // A capture draws the frame as it stands now and reads it back before it
    // is shown, whatever point of the loop asked for it.
    eng::setScreenCapturer([&renderer](const std::string& path) {
        eng::Director::getInstance()->drawScene(renderer);
        return renderer.saveImage(path);
    });
    host.launch();
    if (options.gallery) eng::Director::getInstance()->replaceScene(SceneGallery::createScene());
    DesktopPlay play(host, window.get(), options.integerScale);
    if (!options.playMap.empty()) startPlayMap(options.playMap);
    if (!options.script.empty()) {
        // A script keeps its own clock; the window shows every frame of it.
        host.setFrameListener([&renderer, &host] {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) host.quitWithSave();  // the close button still closes
            }
            eng::Director::getInstance()->drawScene(renderer);
            renderer.present();
        });
        const int code = runScript(host, options, &renderer, &play);
        eng::setScreenCapturer(nullptr);
        return code;
    }

    int width = 0;
    int height = 0;
    window->getWindowSize(width, height);
    desktop::SdlInputTranslator input(width, height);
    input.setHoverListener([&play](const eng::Vec2* point) { play.input().hover(point); });
    startControllers();
    eng::EventDispatcher& events = *eng::Director::getInstance()->getEventDispatcher();

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0.0;
    bool background = false;
    while (!host.quitRequested()) {
        play.followPicture(input);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !background) {
                    background = true;
                    host.enterBackground();
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && background) {
                    background = false;
                    host.enterForeground();
                }
            }
            if (play.handleEvent(event)) continue;  // keys and controllers
            switch (input.handleEvent(event, events)) {
            case desktop::InputAction::Quit:
                host.quitWithSave();  // the close button quits at once, keeping progress
                break;
            case desktop::InputAction::ToggleFullscreen:
                play.apply(WindowRequest::ToggleFullscreen);
                break;
            case desktop::InputAction::Resized:
                play.followPicture(input);
                break;
            default:
                break;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        pending += static_cast<double>(now - last) / frequency;
        last = now;
        int ticks = 0;
        while (pending >= GameHost::kFrameSeconds && ticks < kMaxTicksPerPass) {
            host.advanceFrame();
            pending -= GameHost::kFrameSeconds;
            ++ticks;
        }
        if (ticks == kMaxTicksPerPass) pending = 0.0;
        eng::Director::getInstance()->drawScene(renderer);
        renderer.present();
        const double spare = GameHost::kFrameSeconds - pending;
        if (spare > 0.002) SDL_Delay(static_cast<Uint32>(spare * 1000.0));
    }
    eng::setScreenCapturer(nullptr);
    return 0;
}
