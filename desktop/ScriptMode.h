// Runs a driver script against the hosted game and reports the first line
// that could not run. Screenshots come from the window when one is given,
// otherwise from an offscreen renderer made on demand.
#pragma once

#include <functional>

class DesktopPlay;
class GameHost;
struct Options;

namespace desktop {
class SdlRenderer;
}

// Returns the exit code: 0 when every command ran, 2 on a script error.
// play: the window's keys and settings when a window shows the script.
// live, when given, runs the `live S` command (the window's real-time loop).
int runScript(GameHost& host, const Options& options, desktop::SdlRenderer* window, DesktopPlay* play = nullptr,
              std::function<void(double seconds)> live = nullptr);
