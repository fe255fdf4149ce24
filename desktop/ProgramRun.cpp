#include "desktop/ProgramRun.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <thread>

#include "desktop/Options.h"
#include "desktop/PlayMap.h"
#include "desktop/ResourceSearch.h"
#include "desktop/ScriptMode.h"
#include "desktop/WindowLoop.h"
#include "desktop/gallery/SceneGallery.h"
#include "desktop/host/DesktopHostPlatform.h"
#include "desktop/host/QuitSignals.h"
#include "desktop/platform/XdgDataFolder.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "host/AlreadyRunning.h"
#include "host/GameHost.h"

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

GameHostConfig hostConfig(const Options& options, const std::string& resourcesDir) {
    GameHostConfig config;
    config.resourcesDir = resourcesDir;
    config.memoryStore = !options.playMap.empty();
    config.dataDir = options.dataDir.empty() ? desktop::defaultDataFolder() : options.dataDir;
    config.homeMissing = options.dataDir.empty() && !config.memoryStore && desktop::homeIsMissing();
    config.lang = options.lang;
    config.date = options.date;
    config.seeded = options.seeded;
    config.seed = options.seed;
    // Headless and scripted runs are paced by the frames they advance, not by
    // the machine's speed.
    config.gameClockSounds = options.headless || !options.script.empty();
    return config;
}

}  // namespace

int refuseSecondGame(const GameHostConfig& config) {
    std::fprintf(stderr, "peta-relay: %s (%s)\n", kAlreadyRunningText, config.dataDir.c_str());
    return 1;
}

int runProgram(const Options& options) {
    LogToFile log(options.logFile);
    // The native entry's line, as the Android log would show it.
    eng::debugLog("D/main: main");
    // Ctrl+C and a polite kill quit as the close button does, in every mode;
    // SDL is told to leave the two signals to us.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    installQuitSignals();
    const ResourceSearch resources = findProgramResources(options.resourcesDir);
    if (resources.found.empty()) {
        std::fprintf(stderr, "peta-relay: %s\n", describeMissingResources(resources).c_str());
        return 1;
    }
    eng::debugLog("D/main: files from %s", resources.found.c_str());
    std::string mapProblem;
    if (!options.playMap.empty() && !checkPlayMap(options.playMap, mapProblem)) {
        std::fprintf(stderr, "peta-relay: %s\n", mapProblem.c_str());
        return 2;
    }
    const GameHostConfig config = hostConfig(options, resources.found);
    if (config.homeMissing) {
        std::fprintf(stderr, "peta-relay: the home folder %s does not exist; progress will not be saved\n",
                     std::getenv("HOME"));
    }
    if (!options.headless) return runWindow(options, config);
    GameHost host(config, makeDesktopHostPlatform(config.dataDir));
    if (host.anotherGameRuns()) return refuseSecondGame(config);
    host.launch();
    if (options.gallery) eng::Director::getInstance()->replaceScene(SceneGallery::createScene());
    if (!options.playMap.empty()) startPlayMap(options.playMap);
    if (!options.script.empty()) return runScript(host, options, nullptr);
    // Headless without a script: run the game's clock until interrupted.
    std::fprintf(stderr, "peta-relay: running headless; stop with Ctrl+C\n");
    while (!host.quitRequested()) {
        host.advanceFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    return 0;
}
