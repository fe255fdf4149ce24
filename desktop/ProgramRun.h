// Runs the program as the options ask: in a window, headless, or under a
// script. Returns the process exit code.
#pragma once

struct Options;

int runProgram(const Options& options);
