// The game's hint between frames (HintSession), over a walled room with a
// goal: an answer for a board the game has left is never shown, whether a
// move interrupted the search or the board changed under it; a hint asked
// during a step answers for the board the step leaves; the kept plan
// answers at once after the hinted move, and any other move drops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/HintSession.h"
#include "rules/MoveOutcome.h"
#include "tests/solver/TextBoard.h"

namespace {

const std::vector<std::string> kRoom = {
    "###########", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
    "#.........#", "#.........#", "#.........#", "#.........#", "###########",
};

StageDef roomStage() {
    StageDef def;
    def.posGoal = PosEx(5, 8);
    def.aryPedestal = {PosEx(5, 8)};
    return def;
}

class HintSessionTest : public ::testing::Test {
protected:
    BoardState at(PosEx hero, int32_t dir) const {
        BoardState s;
        s.posYB = hero;
        s.lDir = dir;
        s.posGoal = *def.posGoal;
        return s;
    }
    BoardState after(const BoardState& s, PadMove move) const { return resolveMove(layers, s, move, false).after; }
    // The fewest moves from s, asked of a search of its own.
    size_t fewest(const BoardState& s) const { return solver::HintSearch(def, layers).solve(s).aryMove.size(); }

    TileLayers layers = layersOf(kRoom);
    StageDef def = roomStage();
    HintSession hint{def, layers};
};

TEST_F(HintSessionTest, AnAnswerForABoardLeftBehindIsNeverShown) {
    const BoardState a = at(PosEx(5, 2), kDirUp);
    const BoardState b = after(a, PadMove::Back);
    // A move interrupts the search: nothing shows on the next board, even
    // once the stopped search has ended.
    hint.ask();
    hint.atRest(a);
    hint.interrupt();
    hint.waitForAnswer(b);
    hint.atRest(b);
    EXPECT_EQ(hint.shown(), HintSession::Shown::Nothing);
    // The board changed without an interrupt: the answer is thrown away.
    hint.ask();
    hint.atRest(a);
    hint.waitForAnswer(b);
    EXPECT_EQ(hint.shown(), HintSession::Shown::Nothing);
    // Asked on b, it answers for b.
    hint.ask();
    hint.atRest(b);
    hint.waitForAnswer(b);
    ASSERT_EQ(hint.shown(), HintSession::Shown::Move);
    EXPECT_EQ(hint.remaining(), fewest(b));
    EXPECT_TRUE(hint.isProven());
}

TEST_F(HintSessionTest, AskedDuringAStepItAnswersForTheBoardTheStepLeaves) {
    const BoardState a = at(PosEx(5, 2), kDirUp);
    hint.ask();  // the step from a is under way: no board at rest yet
    EXPECT_EQ(hint.shown(), HintSession::Shown::Thinking);
    const BoardState b = after(a, PadMove::LFront);
    hint.atRest(b);
    hint.waitForAnswer(b);
    ASSERT_EQ(hint.shown(), HintSession::Shown::Move);
    EXPECT_EQ(hint.remaining(), fewest(b));
    EXPECT_NE(fewest(a), fewest(b));  // a stale answer would have told
}

TEST_F(HintSessionTest, TheKeptPlanAnswersAtOnceAndAnotherMoveDropsIt) {
    BoardState board = at(PosEx(5, 2), kDirUp);
    hint.ask();
    hint.atRest(board);
    hint.waitForAnswer(board);
    ASSERT_EQ(hint.shown(), HintSession::Shown::Move);
    const size_t total = hint.remaining();
    // Two hinted moves: each next one is there at the rest, with no search.
    for (size_t made = 1; made <= 2; ++made) {
        board = after(board, static_cast<PadMove>(hint.move()));
        hint.interrupt();
        hint.atRest(board);
        ASSERT_EQ(hint.shown(), HintSession::Shown::Move);
        EXPECT_EQ(hint.remaining(), total - made);
    }
    // A move off the plan (the opposite of the hinted one) drops it.
    const PadMove off = hint.move() == solver::SolverMove::Back ? PadMove::Front : PadMove::Back;
    board = after(board, off);
    hint.interrupt();
    hint.atRest(board);
    EXPECT_EQ(hint.shown(), HintSession::Shown::Nothing);
}

}  // namespace
