#include "desktop/WindowLoop.h"

#include <SDL.h>

#include <cstdio>

#include "desktop/Options.h"
#include "desktop/PlayMap.h"
#include "desktop/ProgramRun.h"
#include "desktop/ScriptMode.h"
#include "desktop/gallery/SceneGallery.h"
#include "desktop/host/DesktopHostPlatform.h"
#include "desktop/play/DesktopPlay.h"
#include "desktop/sdl/FramePacer.h"
#include "desktop/sdl/LateAudioPlayer.h"
#include "desktop/sdl/SdlInput.h"
#include "desktop/sdl/SdlWindow.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/scene/Director.h"
#include "host/GameHost.h"

namespace {

// Draws and shows a frame when the picture changed since the last one shown
// (or the pacer was asked for one); a game at rest draws nothing.
void showFrameIfChanged(desktop::FramePacer& pacer, desktop::SdlRenderer& renderer) {
    eng::Director* director = eng::Director::getInstance();
    const uint64_t changes = director->getSceneChangeCount();
    if (!pacer.frameWanted(changes)) return;
    director->drawScene(renderer);
    renderer.present();
    pacer.frameDrawn(changes);
}

// A script's `live S` in the window: S seconds of wall time paced as the
// window's own loop paces them. Events are read for what they redraw and
// for the close button.
void runLive(GameHost& host, desktop::SdlRenderer& renderer, double seconds) {
    desktop::FramePacer pacer(GameHost::kFrameSeconds);
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000.0);
    while (SDL_GetTicks64() < end && !host.quitRequested()) {
        SDL_Event event;
        while (pacer.nextEvent(event)) {
            if (event.type == SDL_QUIT) host.quitWithSave();  // the close button still closes
        }
        for (int ticks = pacer.ticksDue(); ticks > 0; --ticks) host.advanceFrame();
        showFrameIfChanged(pacer, renderer);
    }
}

}  // namespace

int runWindow(const Options& options, const GameHostConfig& config) {
    std::unique_ptr<desktop::SdlWindow> window = desktop::SdlWindow::open("Peta's Relay", options.fullscreen);
    if (!window) {
        std::fprintf(stderr,
                     "peta-relay: no window could be opened. The game needs a graphical session;\n"
                     "without one, run it with --headless --script FILE.\n");
        return 1;
    }
    // A player in the window gets the store pages in the browser; a script
    // shown in the window only logs them, as it does headless.
    const bool openLinks = options.script.empty();
    GameHost host(config, makeDesktopHostPlatform(config.dataDir, openLinks),
                  desktop::createDesktopAudioInBackground());
    desktop::SdlRenderer& renderer = window->getRenderer();
    // A capture draws the frame as it stands now and reads it back before it
    // is shown, whatever point of the loop asked for it.
    eng::setScreenCapturer([&renderer](const std::string& path) {
        eng::Director::getInstance()->drawScene(renderer);
        return renderer.saveImage(path);
    });
    // Another game holds the saves: a script stops at once, a player sees
    // why in the window and closes it.
    const bool refused = host.anotherGameRuns();
    if (refused && !options.script.empty()) return refuseSecondGame(config);
    host.launch();
    if (refused) host.showAlreadyRunning();
    if (options.gallery && !refused) eng::Director::getInstance()->replaceScene(SceneGallery::createScene());
    DesktopPlay play(host, window.get(), options.integerScale);
    if (!options.playMap.empty() && !refused) startPlayMap(options.playMap);
    if (!options.script.empty()) {
        // A script keeps its own clock; the window shows every frame of it.
        const auto showEveryFrame = [&renderer, &host] {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) host.quitWithSave();  // the close button still closes
            }
            eng::Director::getInstance()->drawScene(renderer);
            renderer.present();
        };
        host.setFrameListener(showEveryFrame);
        const int code = runScript(host, options, &renderer, &play, [&](double seconds) {
            host.setFrameListener(nullptr);
            runLive(host, renderer, seconds);
            host.setFrameListener(showEveryFrame);
        });
        eng::setScreenCapturer(nullptr);
        return code;
    }

    int width = 0;
    int height = 0;
    window->getWindowSize(width, height);
    desktop::SdlInputTranslator input(width, height);
    input.setHoverListener([&play](const eng::Vec2* point) { play.input().hover(point); });
    input.setWheelListener([&play](const eng::Vec2& point, float notches) { play.input().wheel(point, notches); });
    startControllers();
    eng::EventDispatcher& events = *eng::Director::getInstance()->getEventDispatcher();

    desktop::FramePacer pacer(GameHost::kFrameSeconds);
    bool background = false;
    while (!host.quitRequested()) {
        play.followPicture(input);
        if (play.takeRedraw()) pacer.requestRedraw();  // a new layout or scale of the picture
        SDL_Event event;
        while (pacer.nextEvent(event)) {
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
                pacer.requestRedraw();
                break;
            case desktop::InputAction::Resized:
                play.followPicture(input);  // the pacer redraws after a resize by itself
                break;
            default:
                break;
            }
        }
        for (int ticks = pacer.ticksDue(); ticks > 0; --ticks) host.advanceFrame();
        showFrameIfChanged(pacer, renderer);
    }
    eng::setScreenCapturer(nullptr);
    return refused ? refuseSecondGame(config) : 0;
}
