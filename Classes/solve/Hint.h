// Hint: the next move from a board in play, and the plan it belongs to.
// A HintSearch compiles one stage's board once; each hint then searches
// from the board as it stands (hero, facing, the held object, rocks,
// rubble; lives and coins never change a way). A stage without rubble gets
// the fewest moves, proven by A*; a stage with rubble (where an exact
// search is out of reach) gets some way, found by the guess's order and
// not marked proven. Both searches run inside a byte cap, and a found plan
// is replayed through the rules before it is handed out. A search that ends
// with nothing open and no solution proves that no way is left.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

#include "rules/BoardState.h"
#include "rules/StageDefs.h"
#include "rules/TileLayers.h"
#include "solve/FlatBoard.h"
#include "solve/Search.h"

namespace solver {

enum class HintKind {
    Move,     // aryMove holds the way from the board
    NoWay,    // proven: the stage cannot be cleared from this board
    GaveUp,   // the search hit its cap without an answer
    Stopped,  // the stop flag was raised; nothing is known
};

struct HintPlan {
    HintKind kind = HintKind::GaveUp;
    bool bProven = false;             // aryMove is the fewest moves
    std::vector<SolverMove> aryMove;  // board to clear
    std::vector<FlatState> aryPath;   // the boards before and after each move, one more than moves
    size_t lStates = 0;               // boards the search stored
    size_t lPeakBytes = 0;            // its tables at their largest
};

// "Front", "LBack", ..., "Catch", "Release"; "none" for NoWay, "gave up"
// for GaveUp and Stopped: the word the driver prints for a hint.
const char* hintWord(const HintPlan& plan);

class HintSearch {
public:
    // The search tables stay under this many bytes (with the board's own
    // tables and a vector's growth, the process stays well under 64 MB).
    static constexpr size_t kMaxBytes = size_t{32} << 20;

    // def and layers must outlive the search.
    HintSearch(const StageDef& def, const TileLayers& layers);

    // The plan from state. pStop, when raised, ends the search early (Stopped).
    HintPlan solve(const BoardState& state, const std::atomic<bool>* pStop = nullptr) const;
    // The flat form of state; false when the board does not fit the search.
    bool flatten(const BoardState& state, FlatState& out) const { return m_board.flatten(state, out); }

private:
    HintPlan search(const BoardState& state, const FlatState& start, const SearchLimits& limits) const;

    const StageDef& m_def;
    const TileLayers& m_layers;
    FlatBoard m_board;
};

}  // namespace solver
