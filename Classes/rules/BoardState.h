// BoardState: what one attempt at a stage holds about the board between
// steps: objects and coins by cell, the hero's cell and facing, which object
// it holds, the goal, lives and the game status. Plain data: the scene
// animates it and the solver searches over it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "rules/ObjectEx.h"
#include "rules/PosEx.h"

// Facing codes of the hero.
constexpr int32_t kDirUp = 1;
constexpr int32_t kDirDown = 2;
constexpr int32_t kDirRight = 3;
constexpr int32_t kDirLeft = 4;

// Game status values.
constexpr int32_t kStatusPlaying = 1;
constexpr int32_t kStatusWon = 2;
constexpr int32_t kStatusLost = 3;

constexpr int32_t kLivesAtStart = 5;

struct BoardState {
    std::map<PosEx, ObjectEx> mapObject;  // movable objects by cell
    std::map<PosEx, ObjectEx> mapCoin;    // coins by cell
    PosEx posYB{1, 1};                    // the hero's cell
    int32_t lDir = kDirRight;             // the hero's facing code
    // Key in mapObject of the held object, or none. Between steps it is the
    // cell in front of the hero.
    std::optional<PosEx> posCatch;
    PosEx posGoal;                        // the pedestal or goal cell
    int32_t lLife = kLivesAtStart;
    int32_t lStatus = kStatusPlaying;
};
