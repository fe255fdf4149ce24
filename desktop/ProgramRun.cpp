#include "desktop/ProgramRun.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "desktop/Options.h"
#include "desktop/driver/ScriptRunner.h"
#include "desktop/host/GameHost.h"
#include "engine/base/Log.h"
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
    ScriptRunner runner(host, std::cout, nullptr);
    if (!runner.run(*in)) {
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
    GameHost host(hostConfig(options));
    host.launch();
    if (!options.script.empty()) return runScript(host, options);
    std::fprintf(stderr, "peta-relay: the window is not available in this build; use --script\n");
    return 1;
}
