#include "tools/solver/StageSolve.h"

#include <algorithm>

namespace solver {

namespace {

constexpr int32_t kProofWeight = 3;
constexpr size_t kProofStates = 3000000;

}  // namespace

SearchProblem makeProblem(const StageDef& def, const TileLayers& layers, const StageStart& start) {
    SearchProblem p;
    // The problem only points to def and layers, so both must outlive it.
    p.pDef = &def;
    p.pLayers = &layers;
    p.start = makeStartState(def, start.posHero, start.lDir, start.aryRock);
    return p;
}

StageSolver::StageSolver(const StageDef& def, const TileLayers& layers)
    : m_def(def), m_layers(layers), m_board(def, layers), m_searcher(m_board) {}

bool StageSolver::checked(const BoardState& start, SolveResult& r) {
    if (!r.bSolved) return false;
    SearchProblem problem{&m_def, &m_layers, start};
    if (!replayClears(problem, r.aryMove)) {
        r.bSolved = false;
        r.bOptimal = false;
        return false;
    }
    return true;
}

SolveResult StageSolver::solveState(const BoardState& start, const SearchLimits& limits) {
    FlatState flat;
    if (!m_board.flatten(start, flat)) return SolveResult{};
    SolutionCache* cache = limits.lWeight <= 1 ? &m_exact : &m_solvable;
    SolveResult r = m_searcher.solve(flat, limits, cache);
    if (checked(start, r)) cache->learn(r.aryPath, r.aryMove, r.bOptimal);
    return r;
}

SolveResult StageSolver::solve(const StageStart& start) {
    return solveBoard(makeStartState(m_def, start.posHero, start.lDir, start.aryRock));
}

SolveResult StageSolver::solveBoard(const BoardState& start) {
    size_t lAtLeast = 0;
    if (!m_bExactGaveUp) {
        SearchLimits limits;
        limits.lMaxStates = m_board.hasRubble() ? kOptimalStatesRubble : kOptimalStates;
        const SolveResult r = solveState(start, limits);
        if (!r.bHitLimit) return r;
        m_bExactGaveUp = true;
        lAtLeast = r.lAtLeast;
    }
    // Best first on moves so far plus the guess: a short solution, not a proof.
    SearchLimits rough;
    rough.lMaxStates = kProofStates;
    rough.bGuess = true;
    SolveResult r = solveState(start, rough);
    r.lAtLeast = lAtLeast;
    return r;
}

ProofReport StageSolver::prove(const std::vector<StageStart>& starts) {
    ProofReport report;
    SearchLimits limits;
    limits.lWeight = kProofWeight;
    limits.lMaxStates = kProofStates;
    limits.bGuess = true;
    for (const StageStart& start : starts) {
        ++report.lStarts;
        const BoardState state = makeStartState(m_def, start.posHero, start.lDir, start.aryRock);
        FlatState flat;
        if (!m_board.flatten(state, flat)) {
            report.aryFailure.push_back({start, "the start does not fit the board"});
            continue;
        }
        SolveResult r = m_searcher.solve(flat, limits, &m_solvable);
        report.lStates += r.lStates;
        report.lPeakBytes = std::max(report.lPeakBytes, r.lPeakBytes);
        const bool bFound = r.bSolved;
        if (checked(state, r)) {
            ++report.lSolved;
            m_solvable.learn(r.aryPath, r.aryMove, false);
        } else if (bFound) {
            report.aryFailure.push_back({start, "the solution does not replay through the rules"});
        } else if (r.bHitLimit) {
            report.aryFailure.push_back({start, "gave up after " + std::to_string(r.lStates) + " boards"});
        } else {
            report.aryFailure.push_back({start, "no solution: every way bumps, falls or drops a rock"});
        }
    }
    return report;
}

WorstReport StageSolver::worst(const std::vector<StageStart>& starts) {
    WorstReport report;
    report.bAllSolved = true;
    report.bOptimal = true;
    for (const StageStart& start : starts) {
        ++report.lStarts;
        const BoardState state = makeStartState(m_def, start.posHero, start.lDir, start.aryRock);
        if (report.lStarts > 1 && !m_bExactGaveUp) {
            // A start that clears within the worst so far cannot change it:
            // a weighted search that never looks past that many moves
            // settles most starts at a fraction of an exact search's cost.
            SearchLimits quick;
            quick.lMaxStates = kOptimalStates;
            quick.lWeight = kProofWeight;
            quick.lEnough = static_cast<int32_t>(report.lMoves);
            quick.lCut = quick.lEnough;
            const SolveResult within = solveState(state, quick);
            report.lStates += within.lStates;
            report.lPeakBytes = std::max(report.lPeakBytes, within.lPeakBytes);
            if (within.bSolved) continue;
        }
        SolveResult r;
        if (m_bExactGaveUp) {
            // Past an exact search that gave up, only some solution is in reach.
            // Unweighted, the guess's order keeps close to the boards the
            // solutions found so far pass (the cache ends a search there); a
            // weighted one ran off to far longer solutions and overstated
            // the worst start (205 moves for a stage-14 replay whose own
            // search finds 119).
            SearchLimits rough;
            rough.lMaxStates = kProofStates;
            rough.bGuess = true;
            r = solveState(state, rough);
        } else {
            r = solveBoard(state);
        }
        report.lStates += r.lStates;
        report.lPeakBytes = std::max(report.lPeakBytes, r.lPeakBytes);
        if (!r.bSolved) {
            report.bAllSolved = false;
            report.bOptimal = false;
            continue;
        }
        if (!r.bOptimal) report.bOptimal = false;
        if (r.aryMove.size() > report.lMoves || report.lStarts == 1) {
            report.lMoves = r.aryMove.size();
            report.start = start;
        }
    }
    return report;
}

}  // namespace solver
