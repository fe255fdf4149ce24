// MadeMapSolve: `solver --map FILE.tmx` with no stage number proves a map
// made in the Tiled editor (maps/MadeMap.h): it reads the map's start and
// clear rule, searches for the fewest moves and prints them, or with
// `--play-script` prints them as a driver script for
// `peta-relay --play-map FILE.tmx --script -`. A map that is no playable
// stage gets one line naming the file and what is wrong, and exit code 2.
#pragma once

#include <string>

namespace solver {

// The exit code: 0 solved, 1 no solution, 2 a bad map.
int solveMadeMap(const std::string& path, bool bPlayScript);

}  // namespace solver
