// The proofs over the real stages: every first play and every replay start
// the set-up data allow can be cleared, and each first play's fewest-moves
// solution replays through the rules to a clear without a bump or a fall.
// A failure names the stage, the start and the reason.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "rules/StageDefs.h"
#include "tests/solver/StageParamFixture.h"
#include "tools/solver/StageBoard.h"
#include "tools/solver/StageSolve.h"
#include "tools/solver/StageStarts.h"

namespace {

using namespace solver;

class StageProof : public StageParamFixture {
protected:
    void expectAllSolved(bool bReplay) {
        const auto starts = listStarts(*def, layers, bReplay);
        ASSERT_FALSE(starts.empty());
        StageSolver solver(*def, layers);
        const ProofReport report = solver.prove(starts);
        EXPECT_EQ(report.lSolved, report.lStarts);
        for (size_t i = 0; i < report.aryFailure.size() && i < 5; ++i) {
            ADD_FAILURE() << "stage " << def->lNo << (bReplay ? " replay" : " first play") << " from "
                          << report.aryFailure[i].start.describe() << ": " << report.aryFailure[i].why;
        }
    }

};

TEST_P(StageProof, EveryFirstPlayIsSolvable) { expectAllSolved(false); }

TEST_P(StageProof, EveryReplayStartIsSolvable) { expectAllSolved(true); }

// The solution the solver prints (and turns into a driver script) is a clear.
TEST_P(StageProof, FirstPlaySolutionReplaysToAClear) {
    const StageStart start = referenceStart(*def, layers);
    const SearchProblem problem = makeProblem(*def, layers, start);
    StageSolver solver(*def, layers);
    const SolveResult r = solver.solve(start);
    ASSERT_TRUE(r.bSolved) << "stage " << def->lNo << " from " << start.describe() << ": no solution found";
    // The rubble stage's exact search still gives up at its bound; its
    // solution comes from the weighted search and must clear all the same.
    if (def->clear != ClearKind::Trash) {
        EXPECT_TRUE(r.bOptimal) << "stage " << def->lNo << ": the fewest moves are not proven";
    }
    std::string why;
    EXPECT_TRUE(replayClears(problem, r.aryMove, &why)) << "stage " << def->lNo << ": " << why;
}

INSTANTIATE_TEST_SUITE_P(AllStages, StageProof, ::testing::Range(1, kStageCount + 1));

TEST(StageStarts, ListsEveryCombinationAndSamplesWithAFixedSeed) {
    const StageDef& toi = *stageDef(12);
    TileLayers layers;
    std::string error;
    ASSERT_TRUE(loadStageLayers(PETA_RESOURCES_DIR, toi, layers, error)) << error;
    const size_t heroes = listHeroCells(toi, false, layers).size();
    const size_t rocks = listRockCells(toi, false, layers, listHeroCells(toi, false, layers).front()).size();
    const auto firsts = listStarts(toi, layers, false);
    EXPECT_EQ(firsts.size(), heroes * rocks * (rocks - 1) / 2);
    EXPECT_EQ(listStarts(toi, layers, true).size(), firsts.size() * 3);  // facings 1 to 3
    const auto a = listStarts(toi, layers, true, 10, 7);
    const auto b = listStarts(toi, layers, true, 10, 7);
    ASSERT_EQ(a.size(), 10u);
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].describe(), b[i].describe());
    // Stage 7's one-of list names (1, 9) twice; it is one start.
    const StageDef& spiral = *stageDef(7);
    ASSERT_TRUE(loadStageLayers(PETA_RESOURCES_DIR, spiral, layers, error)) << error;
    EXPECT_EQ(listStarts(spiral, layers, true).size(), 6u);
}

TEST(StageStarts, ParsesWhatItDescribes) {
    StageStart s;
    ASSERT_TRUE(parseStart("hero=5,2 dir=1 rocks=9,1;3,4", s));
    EXPECT_EQ(s.posHero, PosEx(5, 2));
    EXPECT_EQ(s.lDir, 1);
    ASSERT_EQ(s.aryRock.size(), 2u);
    EXPECT_EQ(s.describe(), "hero=5,2 dir=1 rocks=9,1;3,4");
    EXPECT_TRUE(parseStart("hero=1,1 dir=3 rocks=", s));
    EXPECT_TRUE(s.aryRock.empty());
    for (const char* bad : {"hero=1 dir=3", "dir=3", "hero=1,1 dir=7", "hero=1,1 dir=2 rocks=a,b", "speed=3"}) {
        EXPECT_FALSE(parseStart(bad, s)) << bad;
    }
}

}  // namespace
