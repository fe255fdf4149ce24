// DumpLine: the board of a gameplay `dump` line of the game's driver (one
// JSON object on one line), so the solver can solve from wherever a player,
// a test or a modder stands. It needs "stgNo", "stgType" (1: a normal
// stage), "hero", "dir", "objects" and "held"; "status" and "scene" are
// checked when present.
#pragma once

#include <string>

#include "rules/BoardState.h"

namespace solver {

struct DumpBoard {
    int lStage = 0;
    int lStatus = kStatusPlaying;
    BoardState state;  // no goal yet: the stage's data give it
};

// False, with a message saying what is wrong, when the line is not a
// gameplay dump of a normal stage.
bool parseDumpLine(const std::string& line, DumpBoard& out, std::string& error);

}  // namespace solver
