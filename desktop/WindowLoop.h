// The game in a window: SDL events in, 60 ticks a second, a frame drawn only
// when the picture changed and sleep in between, until the window closes or
// the game asks to close.
#pragma once

#include <memory>

class GameHost;
struct GameHostConfig;
struct Options;

// Returns the process exit code. The host is built inside, once the window
// and the sound device exist.
int runWindow(const Options& options, const GameHostConfig& config);
