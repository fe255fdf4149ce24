// StageSolve: solving and proving whole stages. A StageSolver compiles one
// stage's board once and keeps one searcher and one solution cache for all
// the starts it is asked about, so the starts of a stage share their work:
//  - solve: the fewest moves from a start (A* with the admissible estimate);
//  - prove: some solution for every start of a list (the weighted search),
//    naming the starts that have none, and why;
//  - worst: the fewest moves of the hardest start of a list.
// Every solution is replayed through the rules' own functions before it
// counts, so a fault of the fast board cannot pass as a solution.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rules/StageDefs.h"
#include "rules/TileLayers.h"
#include "solve/Search.h"
#include "tools/solver/StageStarts.h"

namespace solver {

SearchProblem makeProblem(const StageDef& def, const TileLayers& layers, const StageStart& start);

struct ProofFailure {
    StageStart start;
    std::string why;  // "no solution", "gave up after N boards", "the solution does not replay: ..."
};

struct ProofReport {
    size_t lStarts = 0;
    size_t lSolved = 0;
    size_t lStates = 0;      // boards stored over all searches
    size_t lPeakBytes = 0;   // the largest search's tables
    std::vector<ProofFailure> aryFailure;
};

struct WorstReport {
    bool bAllSolved = false;
    bool bOptimal = false;    // every start's bound is proven
    size_t lMoves = 0;        // the fewest moves of the hardest start
    StageStart start;         // that start
    size_t lStarts = 0;
    size_t lStates = 0;
    size_t lPeakBytes = 0;
};

class StageSolver {
public:
    StageSolver(const StageDef& def, const TileLayers& layers);

    // The fewest moves from start, checked through the rules. Where the
    // exact search gives up (bHitLimit), the weighted search's solution
    // stands in, not marked optimal. A start that does not fit the board (a
    // rock off the board, too many rocks) has no solution.
    SolveResult solve(const StageStart& start);
    SolveResult solveBoard(const BoardState& start);
    // One search with these limits, checked through the rules.
    SolveResult solveState(const BoardState& start, const SearchLimits& limits);
    ProofReport prove(const std::vector<StageStart>& starts);
    WorstReport worst(const std::vector<StageStart>& starts);

    const FlatBoard& board() const { return m_board; }
    // The bound on stored boards of one optimal search (lower where rubble
    // makes every board three words and the search hopeless past it).
    static constexpr size_t kOptimalStates = 6000000;
    static constexpr size_t kOptimalStatesRubble = 500000;

private:
    bool checked(const BoardState& start, SolveResult& r);

    const StageDef& m_def;
    const TileLayers& m_layers;
    FlatBoard m_board;
    Searcher m_searcher;
    SolutionCache m_exact;     // boards on optimal solutions
    SolutionCache m_solvable;  // boards on any solution
    bool m_bExactGaveUp = false;  // an exact search of this stage hit its bound: the others would too
};

}  // namespace solver
