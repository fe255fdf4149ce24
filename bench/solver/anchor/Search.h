// The level solver as it stood before the flat-board search: kept here,
// under its own namespace, as the benchmark's anchor, so the before and
// after figures come from one run on one machine. Not used by the game or
// the solver program.
//
// Search: the level solver's searches over the board rules. A move is one
// press of the pad (resolveMove) or of the catch button (resolveCatch); the
// solver follows only steps that arrive without a bump or a fall, and a step
// after which the stage's clear test holds ends the search.
//  - solveBfs: breadth first with a visited set of packed states; the first
//    solution found has the fewest moves.
//  - solveBestFirst: best first on moves so far plus a weighted estimate of
//    the moves left, bounded by a number of states; it reports a solution,
//    not necessarily the shortest (for the Trash stage, where breadth first
//    search does not end in reasonable time).
// Both can stop early on any state already known to be solvable (a
// ProvenSet), which lets many starts of one stage share the work.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/solver/anchor/PackedState.h"
#include "rules/BoardState.h"
#include "rules/StageDefs.h"
#include "rules/TileLayers.h"

namespace solver_anchor {

// Pad codes 1 .. 6 (PadMove) and the catch button.
enum class SolverMove : uint8_t {
    Front = 1, RFront = 2, LFront = 3, Back = 4, RBack = 5, LBack = 6,
    Catch = 7,    // grab the object in front
    Release = 8,  // let go of the held object (the same button)
};

const char* moveName(SolverMove m);

struct PackedHash {
    size_t operator()(const PackedState& s) const { return hashPacked(s); }
};
// States from which the stage is known to be solvable.
using ProvenSet = std::unordered_set<PackedState, PackedHash>;

struct SearchLimits {
    size_t lMaxStates = 20000000;  // give up past this many states
    double fWeight = 1.0;          // best first: weight of the estimate
};

struct SolveResult {
    bool bSolved = false;
    bool bOptimal = false;          // breadth first without a proven-set shortcut
    bool bHitLimit = false;         // stopped at lMaxStates
    std::vector<SolverMove> aryMove;  // start to clear (or to a proven state)
    std::vector<PackedState> aryPath;  // the states the moves leave, start first, one more than moves
    size_t lStates = 0;             // states stored in the visited set
    size_t lExpanded = 0;           // states whose moves were tried
};

struct SearchProblem {
    const StageDef* pDef = nullptr;
    const TileLayers* pLayers = nullptr;
    BoardState start;
};

SolveResult solveBfs(const SearchProblem& problem, const SearchLimits& limits = {},
                     const ProvenSet* pProven = nullptr);
SolveResult solveBestFirst(const SearchProblem& problem, const SearchLimits& limits,
                           const ProvenSet* pProven = nullptr);

// Replays moves from the start through the rules: true when every move is
// taken as planned (no bump, no fall) and the last one clears the stage.
bool replayClears(const SearchProblem& problem, const std::vector<SolverMove>& aryMove, std::string* pWhy = nullptr);

// Adds every state of a solved result's path but the last to proven.
void addProven(const SolveResult& result, ProvenSet& proven);

}  // namespace solver_anchor
