#include "desktop/ProgramRun.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <fstream>
#include <iostream>
#include <memory>

#include "desktop/Options.h"
#include "desktop/WindowLoop.h"
#include "desktop/gallery/SceneGallery.h"
#include "desktop/sdl/SdlRenderer.h"
#include "desktop/driver/ScriptRunner.h"
#include "desktop/host/GameHost.h"
#include "engine/base/Log.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/scene/Director.h"
#include "engine/store/DataFolder.h"

namespace {

// Sends the debug log to a file for the life of the program.
class LogToFile {
public:
    explicit LogToFile(const std::string& path) {
        if (path.empty()) return;
        file_ = std::fopen(path.c_str(), "a");
        if (!file_) {
            std::fprintf(stderr, "peta-relay: cannot write the log to %s\n", path.c_str());
            return;
        }
        std::FILE* f = file_;
        eng::setLogSink([f](const std::string& line) {
            std::fprintf(f, "%s\n", line.c_str());
            std::fflush(f);
        });
    }
    ~LogToFile() {
        if (!file_) return;
        eng::setLogSink(nullptr);
        std::fclose(file_);
    }

private:
    std::FILE* file_ = nullptr;
};

GameHostConfig hostConfig(const Options& options) {
    GameHostConfig config;
    config.resourcesDir = options.resourcesDir.empty() ? PETA_RESOURCES_DIR : options.resourcesDir;
    config.dataDir = options.dataDir.empty() ? eng::defaultDataFolder() : options.dataDir;
    config.lang = options.lang;
    config.date = options.date;
    config.seeded = options.seeded;
    config.seed = options.seed;
    return config;
}

int runScript(GameHost& host, const Options& options) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::fprintf(stderr, "peta-relay: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        in = &file;
    }
    // Screenshots are drawn offscreen on demand: no display is needed.
    std::unique_ptr<desktop::SdlRenderer> offscreen;
    auto shot = [&offscreen](const std::string& path, std::string& reason) {
        if (!offscreen) offscreen = desktop::SdlRenderer::createOffscreen();
        if (!offscreen) {
            reason = "the offscreen renderer could not start";
            return false;
        }
        eng::Director::getInstance()->drawScene(*offscreen);
        if (offscreen->saveImage(path)) return true;
        reason = "cannot write " + path;
        return false;
    };
    // The game's own screen captures (the share picture) use the same renderer.
    eng::setScreenCapturer([&shot](const std::string& path) {
        std::string reason;
        return shot(path, reason);
    });
    ScriptRunner runner(host, std::cout, shot);
    const bool ok = runner.run(*in);
    eng::setScreenCapturer(nullptr);
    if (!ok) {
        std::fprintf(stderr, "peta-relay: %s:%d: %s\n", options.script.c_str(), runner.error().line,
                     runner.error().message.c_str());
        return 2;
    }
    return 0;
}

}  // namespace

int runProgram(const Options& options) {
    LogToFile log(options.logFile);
    // The native entry's line, as the Android log would show it.
    eng::debugLog("D/main: main");
    if (!options.headless) return runWindow(options, hostConfig(options));
    GameHost host(hostConfig(options));
    host.launch();
    if (options.gallery) eng::Director::getInstance()->replaceScene(SceneGallery::createScene());
    if (!options.script.empty()) return runScript(host, options);
    // Headless without a script: run the game's clock until interrupted.
    std::fprintf(stderr, "peta-relay: running headless; stop with Ctrl+C\n");
    for (;;) {
        host.advanceFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
}
