// StageDefs: the set-up data of the 14 normal stages as plain data (map file,
// where the hero and the rocks start on the first play and on replays, the
// goal, the pedestals and the kind of clear test), with the plain functions
// that turn a rule into candidate cells and a start into a board. The stage
// scenes read these to place their sprites; the level solver reads the same
// data to prove every start solvable, so the two cannot disagree.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/BoardState.h"
#include "rules/PosEx.h"
#include "rules/TileLayers.h"

// The normal stages, 1 .. kStageCount. The build reads this line too (the
// driver tests run one replay a stage), so it stays a plain literal here.
constexpr int32_t kStageCount = 14;

// An inclusive rectangle of cells: columns xMin .. xMax, rows yMin .. yMax.
struct CellRect {
    int32_t xMin = 0;
    int32_t xMax = 0;
    int32_t yMin = 0;
    int32_t yMax = 0;

    bool contains(const PosEx& p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
};

// How the cells of the hero or of the rocks are chosen.
enum class CellRule {
    None,         // nothing is placed (stages without rocks)
    Fixed,        // the cells in aryCell, in that order
    AnyRect,      // any cell of rect, unchecked
    MovableRect,  // a free cell of rect (getMovableTile: floor, no object, no pit, not hero or goal)
    OneOf,        // one entry of aryCell, duplicates included
    ManjiList,    // (5, 5) unchecked, then the free cells of the four arms in aryRect
};

struct CellChoice {
    CellRule rule = CellRule::None;
    std::vector<PosEx> aryCell;     // Fixed, OneOf
    CellRect rect;                  // AnyRect, MovableRect
    std::vector<CellRect> aryRect;  // ManjiList: the arms, in append order
    int32_t lCount = 1;             // how many cells are drawn (several rocks from one rectangle)
};

// The clear test of a stage.
enum class ClearKind {
    Base,   // the rock on the goal (or, without rocks, the hero on it)
    Toi,    // rocks on both pedestals
    Manji,  // rocks on all four pedestals
    Trash,  // a rock (not rubble) on each of the seven pedestals
};

struct StageDef {
    int32_t lNo = 0;                  // 1-based place in the catalogue
    const char* ssId = "";            // slot-store key prefix
    const char* ssMapFile = "";       // the stage's map, relative to the resources
    bool bReadsCount = false;         // replays differ from the first play
    CellChoice heroFirst;             // where the hero starts on the first play
    CellChoice heroReplay;            // ... and once cleared (rule None: as on the first play)
    int32_t lDirFirst = kDirDown;     // facing on the first play
    bool bDirRandomOnReplay = false;  // facing randomDir() once cleared
    CellChoice rockFirst;             // rocks on the first play
    CellChoice rockReplay;            // ... and once cleared (rule None: as on the first play)
    std::optional<CellRect> rectRubble;  // every cell here without a rock gets rubble
    std::vector<PosEx> aryRubble;     // rubble on these cells as well (stages made in the map editor)
    std::optional<PosEx> posGoal;     // the single goal cell of the base clear test
    std::vector<PosEx> aryPedestal;   // pedestal pictures (the goal's included)
    ClearKind clear = ClearKind::Base;
    // Where the hero (and the rocks) go when a replay rule leaves no free cell,
    // which only a badly edited map can cause.
    PosEx posHeroFallback;
    std::vector<PosEx> aryRockFallback;
};

// The catalogue in play order; stageDef(n) is stage n (1 .. 14), nullptr otherwise.
const std::vector<StageDef>& stageDefs();
const StageDef* stageDef(int32_t lNo);

// Does this start differ from the first play (the stage reads its clear
// count and the count is not 0)?
bool isReplay(const StageDef& def, int64_t lClearCount);

// The rule in force for the hero or the rocks on a first play or a replay.
const CellChoice& heroChoice(const StageDef& def, bool bReplay);
const CellChoice& rockChoice(const StageDef& def, bool bReplay);

// The candidate cells of a rule, in the order the set-up lists them, on the
// board as it stands when the choice is made (the hero's cell and the goal
// are those of state; objects already placed are not free). An empty list
// of a checked rule falls back to `fallback` with a log line, so a caller
// never draws from an empty list. Fixed rules give their cells.
std::vector<PosEx> listCandidates(const CellChoice& choice, const TileLayers& layers, const BoardState& state,
                                  const std::vector<PosEx>& fallback);

// The hero's candidate cells, worked out as the set-up does: the hero still
// on its default cell (1, 1), no objects, no goal yet.
std::vector<PosEx> listHeroCells(const StageDef& def, bool bReplay, const TileLayers& layers);
// The rocks' candidate cells once the hero stands on posHero (no goal yet).
std::vector<PosEx> listRockCells(const StageDef& def, bool bReplay, const TileLayers& layers, const PosEx& posHero);
// How many rocks the stage places.
int32_t rockCount(const StageDef& def, bool bReplay);

// The cells that get rubble once the rocks lie on aryRock: the stage's own
// rubble cells, then every cell of the rubble rectangle, row by row, that
// holds no rock. Unchecked: rubble may sit in a wall.
std::vector<PosEx> listRubbleCells(const StageDef& def, const std::vector<PosEx>& aryRock);
// Does the stage lay rubble at all (a rubble rectangle, or rubble cells of a
// stage made in the map editor)?
bool laysRubble(const StageDef& def);

// The board at the start of a stage: the hero on posHero facing lDir, rocks
// (kind 1) on aryRock, rubble (kind 2) where the stage puts it, the goal, five
// lives, playing. No coins: they never block and the caller scatters them.
BoardState makeStartState(const StageDef& def, const PosEx& posHero, int32_t lDir, const std::vector<PosEx>& aryRock);

// The stage's clear test on a board after a step: false once the game is lost.
bool isStageClear(const StageDef& def, const BoardState& state);
