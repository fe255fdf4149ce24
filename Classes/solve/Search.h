// Search: the level solver's search over a FlatBoard. A move is one press of
// the pad or of the catch button; only steps that arrive without a bump or
// a fall are followed, and a step after which the stage's clear test holds
// ends a solution.
//
// The search is A* on moves so far plus FlatBoard::estimate, a lower bound
// on the moves left, so the first solution it settles has the fewest moves.
// A weight above 1 trades that proof for speed (a proof of solvability only
// needs some solution). Visited boards are packed keys of one 64-bit word
// (hero, facing, held, up to seven rock cells), two or three words where
// the stage has rubble, in a flat open-addressing table over a node array
// reserved from an estimate.
//
// A SolutionCache carries what one search learnt to the next start of the
// same stage: every board on an optimal solution knows its exact distance
// to the clear, every board on any solution that it is solvable.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/BoardState.h"
#include "rules/StageDefs.h"
#include "rules/TileLayers.h"
#include "solve/FlatBoard.h"

namespace solver {

// Pad codes 1 .. 6 (PadMove) and the catch button.
enum class SolverMove : uint8_t {
    Front = 1, RFront = 2, LFront = 3, Back = 4, RBack = 5, LBack = 6,
    Catch = 7,    // grab the object in front
    Release = 8,  // let go of the held object (the same button)
};

const char* moveName(SolverMove m);

struct FlatStateHash {
    size_t operator()(const FlatState& s) const;
};

class SolutionCache {
public:
    struct Entry {
        uint16_t lMovesLeft = 0;
        SolverMove move = SolverMove::Front;  // the first move of the solution from here
        bool bExact = false;                  // lMovesLeft is the fewest
        FlatState next;                       // the board that move leads to
    };

    const Entry* find(const FlatState& s) const;
    // Learns every board of a solution path (start first; the last board is
    // the clear, which is not stored).
    void learn(const std::vector<FlatState>& aryPath, const std::vector<SolverMove>& aryMove, bool bExact);
    size_t size() const { return m_map.size(); }

private:
    std::unordered_map<FlatState, Entry, FlatStateHash> m_map;
};

struct SearchLimits {
    size_t lMaxStates = 20000000;  // give up past this many stored boards
    int32_t lWeight = 1;           // 1: the fewest moves; more: some solution, sooner
    // Stop at the first solution of at most this many moves (-1: no such
    // stop). A search stopped this way proves only an upper bound.
    int32_t lEnough = -1;
    // Never follow a board whose moves so far plus the estimate exceed this
    // (-1: no cut), and take no solution longer than it.
    int32_t lCut = -1;
    // Order the search by FlatBoard::guess instead of the lower bound: some
    // solution much sooner where many rocks are to be carried, the fewest
    // moves no longer proven (even at weight 1).
    bool bGuess = false;
    // Order the search by moves so far alone (breadth first, no estimate):
    // slow, but a proof of the fewest moves that does not rest on the
    // estimate, against which the tests check the estimate.
    bool bBlind = false;
    // Give up once the search's tables take more than this many bytes (0:
    // no cap), as at lMaxStates.
    size_t lMaxBytes = 0;
    // Checked now and then: once it is true, the search stops at once with
    // bStopped (a hint whose board has moved on).
    const std::atomic<bool>* pStop = nullptr;
};

struct SolveResult {
    bool bSolved = false;
    bool bOptimal = false;            // the fewest moves, proven
    bool bHitLimit = false;           // stopped at lMaxStates or lMaxBytes
    bool bStopped = false;            // stopped by SearchLimits::pStop
    std::vector<SolverMove> aryMove;  // start to clear
    std::vector<FlatState> aryPath;   // the boards the moves leave, start first, one more than moves
    size_t lStates = 0;               // boards stored in the visited set
    size_t lExpanded = 0;             // boards whose moves were tried
    size_t lPeakBytes = 0;            // the search's tables at their largest
    // Where an exact search gave up: every solution takes at least this
    // many moves (it had looked at every board of a lower bound below it).
    size_t lAtLeast = 0;
};

// One search's tables, kept from one start to the next so that proving a
// long list of starts does not allocate for each.
class Searcher {
public:
    explicit Searcher(const FlatBoard& board);
    ~Searcher();
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;

    SolveResult solve(const FlatState& start, const SearchLimits& limits, SolutionCache* pCache = nullptr);
    const FlatBoard& board() const { return m_board; }

private:
    struct Impl;
    const FlatBoard& m_board;
    std::unique_ptr<Impl> m_pImpl;
};

// How many boards a search over board can store in about lBytes of tables:
// as lMaxStates, it also sizes the tables a search reserves at its start.
size_t statesWithin(const FlatBoard& board, size_t lBytes);

// A board and a start as the rules see them, for the checks below and the tests.
struct SearchProblem {
    const StageDef* pDef = nullptr;
    const TileLayers* pLayers = nullptr;
    BoardState start;
};

// Solves problem from scratch (limits.lWeight 1: the fewest moves).
SolveResult solveProblem(const SearchProblem& problem, const SearchLimits& limits = {});

// Replays moves from the start through the rules' own functions: true when
// every move is taken as planned (no bump, no fall) and the last one clears
// the stage. Every solution the solver hands out passes this first.
bool replayClears(const SearchProblem& problem, const std::vector<SolverMove>& aryMove, std::string* pWhy = nullptr);

}  // namespace solver
