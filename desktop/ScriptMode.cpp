#include "desktop/ScriptMode.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <utility>

#include "desktop/Options.h"
#include "desktop/driver/ScriptRunner.h"
#include "desktop/host/InterruptibleLines.h"
#include "desktop/host/QuitSignals.h"
#include "desktop/sdl/SdlRenderer.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/scene/Director.h"
#include "host/GameHost.h"

namespace {

// Standard input is fed by another program that may wait between lines: a
// quit signal must end the wait for the next line at once, so the lines are
// read beside the signal's wake-up pipe rather than through std::cin.
bool runStandardInput(ScriptRunner& runner) {
    InterruptibleLines lines(0, quitSignalWakeFd());
    return runner.run([&lines](std::string& line) { return lines.next(line); });
}

// A script file is read whole, as a regular file no larger than a script may
// be: a folder, a device or a pipe named as one is refused, not run as an
// empty script. False with the one-line message.
bool readScriptFile(const std::string& path, std::istringstream& script, std::string& message) {
    std::string text;
    std::string reason;
    if (!eng::readFileString(path, eng::FileKind::Script, text, reason)) {
        message = "the script " + path + " " + reason;
        return false;
    }
    script.str(text);
    return true;
}

}  // namespace

int runScript(GameHost& host, const Options& options, desktop::SdlRenderer* window, DesktopPlay* play,
              std::function<void(double seconds)> live) {
    std::istringstream file;
    std::istream* in = &std::cin;
    if (options.script != "-") {
        std::string problem;
        if (!readScriptFile(options.script, file, problem)) {
            std::fprintf(stderr, "peta-relay: %s\n", problem.c_str());
            return 2;
        }
        in = &file;
    }
    // Screenshots come from the window when there is one, otherwise they are
    // drawn offscreen on demand, with no display needed.
    std::unique_ptr<desktop::SdlRenderer> offscreen;
    auto shot = [&offscreen, window](const std::string& path, std::string& reason) {
        desktop::SdlRenderer* target = window;
        if (!target) {
            if (!offscreen) offscreen = desktop::SdlRenderer::createOffscreen();
            target = offscreen.get();
        }
        if (!target) {
            reason = "the offscreen renderer could not start";
            return false;
        }
        eng::Director::getInstance()->drawScene(*target);
        std::string why;
        if (target->saveImage(path, why)) return true;
        reason = "cannot write " + path + ": " + why;
        return false;
    };
    // The game's own screen captures (the share picture) use the same renderer.
    eng::setScreenCapturer([&shot](const std::string& path) {
        std::string reason;
        return shot(path, reason);
    });
    ScriptRunner runner(host, std::cout, shot);
    runner.setDesktopPlay(play);
    if (live) runner.setLiveFunction(std::move(live));
    const bool ok = in == &std::cin ? runStandardInput(runner) : runner.run(*in);
    eng::setScreenCapturer(nullptr);
    if (!ok) {
        std::fprintf(stderr, "peta-relay: %s:%d: %s\n", options.script.c_str(), runner.error().line,
                     runner.error().message.c_str());
        return 2;
    }
    return 0;
}

