// Runs the program as the options ask: in a window, headless, or under a
// script. Returns the process exit code.
#pragma once

struct GameHostConfig;
struct Options;

int runProgram(const Options& options);
// Another game holds the data folder: says so on standard error, on one
// line, and gives the exit code (1).
int refuseSecondGame(const GameHostConfig& config);
