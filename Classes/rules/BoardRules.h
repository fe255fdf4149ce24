// Queries on a board at rest: the cell in front of the hero, whether a cell
// can be entered, whether it is a pit, and the free cells of a rectangle that
// the stage set-ups scatter things on.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/BoardState.h"
#include "rules/PosEx.h"
#include "rules/TileLayers.h"

// The board spans cells 0 .. 10 in both directions, whatever the map's size.
constexpr int32_t kBoardMin = 0;
constexpr int32_t kBoardMax = 10;

// The cell one step from pos in facing lDir: 1 up, 2 down, 4 left; any other
// code counts as 3 (right).
PosEx getPosFront(const PosEx& pos, int32_t lDir);
// The cell in front of the hero.
inline PosEx getPosFront(const BoardState& state) { return getPosFront(state.posYB, state.lDir); }

// May the hero (or, through the same test, a held object) enter (x, y) now:
// inside the board, floor in "Collision", and no object there other than the held one.
bool isMoveOkPlayer(const TileLayers& layers, const BoardState& state, int32_t x, int32_t y, bool bLog = true);
inline bool isMoveOkPlayer(const TileLayers& layers, const BoardState& state, const PosEx& pos, bool bLog = true) {
    return isMoveOkPlayer(layers, state, pos.x, pos.y, bLog);
}

// Does the cell have a "Pitfall" tile.
bool isPitfall(const TileLayers& layers, const PosEx& pos, bool bLog = true);

// Appends to out, row by row from yMin and column by column from xMin (both
// ranges inclusive), every cell that can be entered, is no pit, and is
// neither the hero's cell nor the goal. Cells already in out stay.
void getMovableTile(const TileLayers& layers, const BoardState& state, int32_t xMin, int32_t xMax,
                    int32_t yMin, int32_t yMax, std::vector<PosEx>& out, bool bLog = true);

// No object is held and one lies in front of the hero: the "find" balloon shows.
bool isGraspableInFront(const BoardState& state);

// The hero has no life left, so the game is over: the rules' bump and the
// scene's isGameOver() both ask this.
bool isOutOfLives(int32_t lLife);
