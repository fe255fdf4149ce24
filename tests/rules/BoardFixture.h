// Small boards drawn as text for the board tests, and a capture of the debug
// log. Rows are written top first, as a map file stores them:
//   '.' floor, '#' wall (no "Collision" tile), 'O' pit (floor with a "Pitfall" tile).
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "rules/BoardState.h"
#include "rules/TileLayers.h"

// withPitfall = false leaves the "Pitfall" layer out of the map altogether.
TileLayers makeLayers(const std::vector<std::string>& rows, bool withPitfall = true);
// An 11 x 11 board of floor with walls and pits at the given cells.
TileLayers openBoard(const std::vector<PosEx>& walls = {}, const std::vector<PosEx>& pits = {});

BoardState makeState(PosEx hero, int32_t lDir);
void addObject(BoardState& state, PosEx pos, int32_t lKind = kObjectKindRock);
void addCoin(BoardState& state, PosEx pos);

// Collects every debug log line while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    eng::LogSink m_previous;
};
