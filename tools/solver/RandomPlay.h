// RandomPlay: boards a player can reach, by random play from a stage's
// start through the rules' own functions (pad moves and the catch button;
// bumps cost a life and are kept, a move that ends the game is not made).
// The hint's tests and its benchmark ask for hints from these boards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "rules/BoardState.h"
#include "rules/StageDefs.h"
#include "rules/TileLayers.h"

namespace solver {

// One board after up to lMaxMoves random presses from start (the game's
// stage set-up draws no board here: start is the stage's reference start).
BoardState randomReachable(const StageDef& def, const TileLayers& layers, const BoardState& start, size_t lMaxMoves,
                           std::mt19937& rng);

// lCount such boards of stage def from its reference start, seeded.
std::vector<BoardState> randomReachables(const StageDef& def, const TileLayers& layers, size_t lCount, size_t lMaxMoves,
                                         uint32_t lSeed);

}  // namespace solver
