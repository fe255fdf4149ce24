// The hint's search on the shipped stages: from boards reached by random
// play, each hint is the first move of a proven shortest way (stages 1-13),
// so asking again after making it gives one move less, and following the
// hints clears the stage in exactly the number the first one said; stage 14
// gets some way that clears; a rock in a corner gets "no way"; a raised stop
// flag ends a search with nothing known.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "rules/BoardRules.h"
#include "rules/MoveOutcome.h"
#include "solve/Hint.h"
#include "tests/solver/StageParamFixture.h"
#include "tools/solver/RandomPlay.h"
#include "tools/solver/StageStarts.h"

namespace {

using namespace solver;

constexpr size_t kBoardsPerStage = 6;
constexpr size_t kPlayMoves = 30;

// The board after move, made through the rules (a solver move never bumps).
BoardState makeMove(const TileLayers& layers, const BoardState& state, SolverMove move) {
    if (move == SolverMove::Catch || move == SolverMove::Release) return resolveCatch(state).after;
    return resolveMove(layers, state, static_cast<PadMove>(move), false).after;
}

class HintOnStage : public StageParamFixture {};

TEST_P(HintOnStage, FollowingTheHintsClearsInTheMovesTheFirstOneSaid) {
    const HintSearch search(*def, layers);
    for (const BoardState& from : randomReachables(*def, layers, kBoardsPerStage, kPlayMoves, 100 + def->lNo)) {
        HintPlan hint = search.solve(from);
        ASSERT_EQ(hint.kind, HintKind::Move);
        ASSERT_TRUE(hint.bProven);
        const size_t promised = hint.aryMove.size();
        BoardState board = from;
        size_t made = 0;
        while (!isStageClear(*def, board)) {
            ASSERT_LT(made, promised) << "more moves than the first hint said";
            ASSERT_EQ(hint.kind, HintKind::Move);
            ASSERT_EQ(hint.aryMove.size(), promised - made) << "after " << made << " moves";
            board = makeMove(layers, board, hint.aryMove.front());
            ASSERT_EQ(board.lStatus, kStatusPlaying);
            ++made;
            if (!isStageClear(*def, board)) hint = search.solve(board);  // asked afresh, with no plan kept
        }
        EXPECT_EQ(made, promised);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, HintOnStage, ::testing::Range(1, 14));

class HintOnRubbleStage : public StageParamFixture {};

TEST_P(HintOnRubbleStage, FindsAWayThatClearsButDoesNotCallItTheFewest) {
    const HintSearch search(*def, layers);
    const BoardState from = randomReachables(*def, layers, 1, kPlayMoves, 114).front();
    const HintPlan hint = search.solve(from);
    ASSERT_EQ(hint.kind, HintKind::Move);
    EXPECT_FALSE(hint.bProven);
    BoardState board = from;
    for (SolverMove move : hint.aryMove) board = makeMove(layers, board, move);
    EXPECT_TRUE(isStageClear(*def, board));
    EXPECT_LT(hint.lPeakBytes, HintSearch::kMaxBytes + (size_t{8} << 20));
}

INSTANTIATE_TEST_SUITE_P(Stage14, HintOnRubbleStage, ::testing::Values(14));

class NoWayOnStage : public StageParamFixture {};

// "No way" exactly where a breadth-first search, which rests on no estimate,
// finds none either: for a lone rock on every free cell, with the hero at
// the stage's start. Stage 5's dead end at the top left and stage 6's pits
// leave dead cells; every other cell must get a move.
TEST_P(NoWayOnStage, NoWayExactlyWhereAnExhaustiveSearchFindsNone) {
    const HintSearch search(*def, layers);
    const StageStart start = referenceStart(*def, layers);
    SearchLimits blind;
    blind.bBlind = true;
    size_t dead = 0;
    for (int y = kBoardMin; y <= kBoardMax; ++y) {
        for (int x = kBoardMin; x <= kBoardMax; ++x) {
            const PosEx cell(x, y);
            if (cell == start.posHero || !isMoveOkPlayer(layers, BoardState{}, cell, false) ||
                isPitfall(layers, cell, false)) {
                continue;
            }
            const BoardState board = makeStartState(*def, start.posHero, start.lDir, {cell});
            const bool bWay = solveProblem(SearchProblem{def, &layers, board}, blind).bSolved;
            const HintKind kind = search.solve(board).kind;
            EXPECT_EQ(kind, bWay ? HintKind::Move : HintKind::NoWay) << "rock at " << x << "," << y;
            if (!bWay) ++dead;
        }
    }
    EXPECT_GT(dead, 0u);
}

INSTANTIATE_TEST_SUITE_P(OneRock, NoWayOnStage, ::testing::Values(5, 6));

class CornerOfStage5 : public StageParamFixture {};

// The top of stage 5's one-cell-wide dead end: a rock in that corner,
// walled on three sides, can never be brought out again.
TEST_P(CornerOfStage5, ARockPushedIntoACornerLeavesNoWay) {
    const HintSearch search(*def, layers);
    const StageStart start = referenceStart(*def, layers);
    const HintPlan plan = search.solve(makeStartState(*def, start.posHero, start.lDir, {PosEx(1, 9)}));
    EXPECT_EQ(plan.kind, HintKind::NoWay);
    EXPECT_STREQ(hintWord(plan), "none");
}

INSTANTIATE_TEST_SUITE_P(Stage5, CornerOfStage5, ::testing::Values(5));

class StoppedOnStage : public StageParamFixture {};

TEST_P(StoppedOnStage, ARaisedStopFlagEndsTheSearchWithNothingKnown) {
    const HintSearch search(*def, layers);
    const StageStart start = referenceStart(*def, layers);
    const std::atomic<bool> stop{true};
    const HintPlan plan = search.solve(makeStartState(*def, start.posHero, start.lDir, start.aryRock), &stop);
    EXPECT_EQ(plan.kind, HintKind::Stopped);
    EXPECT_TRUE(plan.aryMove.empty());
    EXPECT_STREQ(hintWord(plan), "gave up");
}

// The largest search among the stages the hint proves.
INSTANTIATE_TEST_SUITE_P(Stage13, StoppedOnStage, ::testing::Values(13));

}  // namespace
