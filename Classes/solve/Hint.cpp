#include "solve/Hint.h"

namespace solver {

namespace {

// The weight of the search for some way: it leans on the guess three times
// as hard as on the moves made, which finds a way in a fraction of the
// boards that the plain order needs (the way is longer for it).
constexpr int32_t kWayWeight = 3;

}  // namespace

const char* hintWord(const HintPlan& plan) {
    switch (plan.kind) {
    case HintKind::Move:
        return plan.aryMove.empty() ? "gave up" : moveName(plan.aryMove.front());
    case HintKind::NoWay:
        return "none";
    case HintKind::GaveUp:
    case HintKind::Stopped:
        return "gave up";
    }
    return "gave up";
}

HintSearch::HintSearch(const StageDef& def, const TileLayers& layers)
    : m_def(def), m_layers(layers), m_board(def, layers) {}

HintPlan HintSearch::search(const BoardState& state, const FlatState& start, const SearchLimits& limits) const {
    // A searcher of its own per hint: its tables go as soon as the hint is found.
    Searcher searcher(m_board);
    const SolveResult r = searcher.solve(start, limits);
    HintPlan plan;
    plan.lStates = r.lStates;
    plan.lPeakBytes = r.lPeakBytes;
    if (r.bStopped) {
        plan.kind = HintKind::Stopped;
        return plan;
    }
    if (!r.bSolved) {
        plan.kind = r.bHitLimit ? HintKind::GaveUp : HintKind::NoWay;
        return plan;
    }
    const SearchProblem problem{&m_def, &m_layers, state};
    if (!replayClears(problem, r.aryMove)) {
        plan.kind = HintKind::GaveUp;  // never hand out a way the rules do not take
        return plan;
    }
    plan.kind = HintKind::Move;
    plan.bProven = r.bOptimal;
    plan.aryMove = r.aryMove;
    plan.aryPath = r.aryPath;
    return plan;
}

HintPlan HintSearch::solve(const BoardState& state, const std::atomic<bool>* pStop) const {
    FlatState start;
    if (state.lStatus != kStatusPlaying || !m_board.flatten(state, start)) return HintPlan{};
    SearchLimits limits;
    limits.lMaxStates = statesWithin(m_board, kMaxBytes);
    limits.lMaxBytes = kMaxBytes;
    limits.pStop = pStop;
    if (!start.rubble.any()) {
        HintPlan exact = search(state, start, limits);
        if (exact.kind != HintKind::GaveUp) return exact;
    }
    // Where rubble lies (or the exact search ran out of room), some way in
    // the guess's order, usually far sooner than a proof.
    limits.bGuess = true;
    limits.lWeight = kWayWeight;
    return search(state, start, limits);
}

}  // namespace solver
