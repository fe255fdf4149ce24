#include "tools/solver/RandomPlay.h"

#include "rules/MoveOutcome.h"
#include "tools/solver/StageStarts.h"

namespace solver {

BoardState randomReachable(const StageDef& def, const TileLayers& layers, const BoardState& start, size_t lMaxMoves,
                           std::mt19937& rng) {
    BoardState state = start;
    const size_t moves = std::uniform_int_distribution<size_t>(0, lMaxMoves)(rng);
    for (size_t i = 0; i < moves; ++i) {
        const int32_t press = std::uniform_int_distribution<int32_t>(1, 7)(rng);
        BoardState next;
        if (press == 7) {
            const CatchOutcome c = resolveCatch(state);
            if (c.result != CatchResult::Catch && c.result != CatchResult::Release) continue;
            next = c.after;
        } else {
            const MoveOutcome m = resolveMove(layers, state, static_cast<PadMove>(press), false);
            if (m.result == StepResult::Ignored) continue;
            next = m.after;
        }
        // A board that is lost or cleared is no place to ask for a hint.
        if (next.lStatus != kStatusPlaying || isStageClear(def, next)) continue;
        state = next;
    }
    return state;
}

std::vector<BoardState> randomReachables(const StageDef& def, const TileLayers& layers, size_t lCount, size_t lMaxMoves,
                                         uint32_t lSeed) {
    const StageStart s = referenceStart(def, layers);
    const BoardState start = makeStartState(def, s.posHero, s.lDir, s.aryRock);
    std::mt19937 rng(lSeed);
    std::vector<BoardState> out;
    for (size_t i = 0; i < lCount; ++i) out.push_back(randomReachable(def, layers, start, lMaxMoves, rng));
    return out;
}

}  // namespace solver
