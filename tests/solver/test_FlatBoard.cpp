// The solver's fast board against the rules' own functions: on every stage
// map, thousands of random boards (rocks, rubble, held or not), every pad
// move and the catch button must give the same verdict (a clean arrival or
// not) and the same board, and the same clear. The estimate must never
// exceed the fewest moves the search proves: along optimal solutions, on
// random boards, and on every board around a few starts of each stage.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/base/Log.h"
#include "rules/BoardRules.h"
#include "rules/StageDefs.h"
#include "rules/MoveOutcome.h"
#include "solve/FlatBoard.h"
#include "solve/Search.h"
#include "tests/solver/BoardBall.h"
#include "tests/solver/StageParamFixture.h"
#include "tools/solver/StageBoard.h"
#include "tools/solver/StageSolve.h"

namespace {

using namespace solver;

class FlatAgainstRules : public StageParamFixture {
protected:
    // A random board on the floor of the map: hero, facing, some rocks and
    // (every third board) rubble, and the
    // object in front held half the time.
    BoardState randomBoard(std::mt19937& rng, bool bRubble) {
        std::vector<PosEx> floor;
        for (int32_t y = 0; y <= 10; ++y) {
            for (int32_t x = 0; x <= 10; ++x) {
                if (getGID(layers, PosEx(x, y), kLayerCollision, false) != 0) floor.push_back(PosEx(x, y));
            }
        }
        std::shuffle(floor.begin(), floor.end(), rng);
        BoardState s;
        if (def->posGoal) s.posGoal = *def->posGoal;
        s.posYB = floor[0];
        s.lDir = static_cast<int32_t>(rng() % 4) + 1;
        const size_t rocks = rng() % 5;
        const size_t rubble = bRubble ? rng() % 12 : 0;
        for (size_t i = 1; i < floor.size() && i <= rocks + rubble; ++i) {
            ObjectEx obj;
            obj.pos = floor[i];
            obj.lKind = i <= rocks ? kObjectKindRock : kObjectKindRubble;
            s.mapObject[floor[i]] = obj;
        }
        if (s.mapObject.count(getPosFront(s)) != 0 && rng() % 2 == 0) s.posCatch = getPosFront(s);
        return s;
    }

    // The rocks a clear needs.
    size_t rocksToPlace() const {
        if (def->clear == ClearKind::Base) return def->rockFirst.rule == CellRule::None ? 0 : 1;
        return def->aryPedestal.size();
    }

    // A board a few moves from a clear: all but lMaxLoose of the rocks
    // already on pedestals, the others, the hero (and on a stage with rubble
    // two heaps of it) on random floor cells; the object in front held half
    // the time. Where the stage has many rocks, the boards around it stay few.
    BoardState nearClearBoard(std::mt19937& rng, const FlatBoard& board, size_t lMaxLoose = 2) const {
        std::vector<PosEx> floor;
        for (int32_t c = 0; c < kCells; ++c) {
            if (board.isFloor(c) && !board.isPit(c)) floor.push_back(cellAt(c));
        }
        std::shuffle(floor.begin(), floor.end(), rng);
        const size_t lRocks = rocksToPlace();
        BoardState s;
        if (def->posGoal) s.posGoal = *def->posGoal;
        s.posYB = floor[0];
        s.lDir = static_cast<int32_t>(rng() % 4) + 1;
        const size_t lLoose = std::min(lRocks, lMaxLoose);
        size_t next = 1;
        auto put = [&](const PosEx& p, int32_t kind) {
            if (p == s.posYB || s.mapObject.count(p) != 0) return;
            ObjectEx obj;
            obj.pos = p;
            obj.lKind = kind;
            s.mapObject[p] = obj;
        };
        for (size_t k = 0; k + lLoose < lRocks; ++k) put(def->aryPedestal[k], kObjectKindRock);
        while (s.mapObject.size() < lRocks && next < floor.size()) put(floor[next++], kObjectKindRock);
        if (laysRubble(*def)) {
            for (size_t k = 0; k < 2 && next < floor.size(); ++k) put(floor[next++], kObjectKindRubble);
        }
        if (s.mapObject.count(getPosFront(s)) != 0 && rng() % 2 == 0) s.posCatch = getPosFront(s);
        return s;
    }
};

TEST_P(FlatAgainstRules, EveryMoveAgrees) {
    const FlatBoard board(*def, layers, true);
    std::mt19937 rng(static_cast<uint32_t>(GetParam()));
    size_t lArrivals = 0;
    for (int i = 0; i < 3000; ++i) {
        const BoardState s = randomBoard(rng, i % 3 == 0);
        FlatState flat;
        ASSERT_TRUE(board.flatten(s, flat));
        for (int32_t code = 1; code <= 6; ++code) {
            const MoveOutcome rules = resolveMove(layers, s, static_cast<PadMove>(code), false);
            const bool bArrive = rules.result == StepResult::Arrive && rules.after.lStatus == kStatusPlaying;
            FlatState next;
            const StepKind kind = board.step(flat, code, next);
            ASSERT_EQ(kind != StepKind::Refused, bArrive) << "stage " << def->lNo << " board " << i << " move " << code;
            if (!bArrive) continue;
            ++lArrivals;
            FlatState expected;
            ASSERT_TRUE(board.flatten(rules.after, expected));
            EXPECT_TRUE(next == expected) << "stage " << def->lNo << " board " << i << " move " << code;
            EXPECT_EQ(kind == StepKind::Clear, isStageClear(*def, rules.after)) << "board " << i << " move " << code;
        }
        const CatchOutcome grab = resolveCatch(s);
        FlatState next;
        const bool bPressed = board.pressCatch(flat, next);
        ASSERT_EQ(bPressed, grab.result == CatchResult::Catch || grab.result == CatchResult::Release);
        if (bPressed) {
            FlatState expected;
            ASSERT_TRUE(board.flatten(grab.after, expected));
            EXPECT_TRUE(next == expected);
        }
    }
    EXPECT_GT(lArrivals, 1000u);  // the boards are not all stuck
}

// The estimate is a lower bound: along an optimal solution, at every board,
// it never exceeds the moves still to come.
TEST_P(FlatAgainstRules, EstimateNeverExceedsTheMovesLeft) {
    StageSolver solver(*def, layers);
    const SolveResult r = solver.solve(referenceStart(*def, layers));
    if (def->clear == ClearKind::Trash && !r.bOptimal) GTEST_SKIP() << "the rubble stage's exact search gives up";
    ASSERT_TRUE(r.bOptimal);
    for (size_t i = 0; i + 1 < r.aryPath.size(); ++i) {
        EXPECT_LE(solver.board().estimate(r.aryPath[i]), static_cast<int32_t>(r.aryMove.size() - i)) << "board " << i;
    }
}

// The same off the solutions' paths: on random boards of the stage, the
// estimate never exceeds the fewest moves that a breadth-first search (which
// reads no estimate) proves. Where the stage has many rocks, all but one or
// two already stand on pedestals, so the blind search stays small.
TEST_P(FlatAgainstRules, EstimateNeverExceedsTheFewestMovesOfRandomBoards) {
    const FlatBoard board(*def, layers);
    std::mt19937 rng(static_cast<uint32_t>(100 + GetParam()));
    SearchLimits blind;
    blind.bBlind = true;
    blind.lMaxStates = 400000;
    size_t lChecked = 0;
    for (int i = 0; i < 12; ++i) {
        FlatState flat;
        ASSERT_TRUE(board.flatten(nearClearBoard(rng, board), flat));
        Searcher searcher(board);
        const SolveResult r = searcher.solve(flat, blind);
        if (!r.bOptimal) continue;  // no solution, or too far for a blind search
        ++lChecked;
        EXPECT_LE(board.estimate(flat), static_cast<int32_t>(r.aryMove.size()))
            << "stage " << def->lNo << " board " << i << ": " << r.aryMove.size() << " moves";
    }
    if (rocksToPlace() > 0) {
        EXPECT_GT(lChecked, 0u) << "stage " << def->lNo << ": no board was solved";
    }
}

// Every board around a few starts of the stage (its reference start and
// boards near a clear): the estimate never exceeds the fewest moves that a
// breadth-first search of the boards around the start proves.
TEST_P(FlatAgainstRules, EstimateNeverExceedsTheFewestMovesAroundStarts) {
    const FlatBoard board(*def, layers);
    const StageStart reference = referenceStart(*def, layers);
    std::vector<FlatState> starts(1);
    ASSERT_TRUE(board.flatten(makeStartState(*def, reference.posHero, reference.lDir, reference.aryRock), starts[0]));
    std::mt19937 rng(static_cast<uint32_t>(200 + GetParam()));
    while (starts.size() < 4) {
        FlatState flat;
        ASSERT_TRUE(board.flatten(nearClearBoard(rng, board, starts.size() < 3 ? 1 : 2), flat));
        starts.push_back(flat);
    }
    size_t lProven = 0;
    for (size_t k = 0; k < starts.size(); ++k) {
        const BoardBall ball = exploreBall(board, starts[k], 200000);
        for (size_t i = 0; i < ball.boards.size(); ++i) {
            if (ball.fewest[i] < 0) continue;
            ++lProven;
            ASSERT_LE(board.estimate(ball.boards[i]), ball.fewest[i])
                << "stage " << def->lNo << " start " << k << " board " << i << ": " << ball.fewest[i] << " moves";
        }
    }
    EXPECT_GT(lProven, 0u) << "stage " << def->lNo;
}

INSTANTIATE_TEST_SUITE_P(AllStages, FlatAgainstRules, ::testing::Range(1, kStageCount + 1));

}  // namespace
