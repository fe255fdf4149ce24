// The difficulty curve a new player meets, as the solver measures it: the
// fewest moves of the first plays never fall from one stage to the next
// (a stage that draws its first play counts by its worst draw), the two-rock
// stage comes above the maze, and in the first three stages no single move
// from the start walks into a pit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "rules/MoveOutcome.h"
#include "tools/solver/StageBoard.h"
#include "tools/solver/StageSolve.h"
#include "tools/solver/StageStarts.h"

namespace {

using namespace solver;

class StageCurve : public ::testing::Test {
protected:
    void SetUp() override { m_prev = eng::setLogSink([](const std::string&) {}); }
    void TearDown() override { eng::setLogSink(m_prev); }

    // The fewest moves of stage n's first play (its worst draw where it draws one).
    size_t firstPlayMoves(int n) {
        const StageDef& def = *stageDef(n);
        TileLayers layers;
        std::string error;
        EXPECT_TRUE(loadStageLayers(PETA_RESOURCES_DIR, def, layers, error)) << error;
        StageSolver solver(def, layers);
        const WorstReport worst = solver.worst(listStarts(def, layers, false));
        EXPECT_TRUE(worst.bAllSolved) << "stage " << n;
        EXPECT_TRUE(worst.bOptimal) << "stage " << n << ": the fewest moves are not proven";
        return worst.lMoves;
    }

    eng::LogSink m_prev;
};

// Stage 14 is left out: its exact search still gives up (see the README's stage table).
TEST_F(StageCurve, FirstPlaysNeverGetShorter) {
    std::vector<size_t> moves;
    for (int n = 1; n <= 13; ++n) moves.push_back(firstPlayMoves(n));
    for (size_t i = 1; i < moves.size(); ++i) {
        EXPECT_GE(moves[i], moves[i - 1]) << "stage " << i + 1 << " takes fewer moves than stage " << i;
    }
    EXPECT_GT(moves[11], moves[10]) << "the two-rock stage 12 must come above the maze";
}

TEST_F(StageCurve, NoFirstMoveOfTheFirstStagesFallsIntoAPit) {
    for (int n = 1; n <= 3; ++n) {
        const StageDef& def = *stageDef(n);
        TileLayers layers;
        std::string error;
        ASSERT_TRUE(loadStageLayers(PETA_RESOURCES_DIR, def, layers, error)) << error;
        const StageStart start = referenceStart(def, layers);
        const BoardState state = makeStartState(def, start.posHero, start.lDir, start.aryRock);
        for (int32_t code = 1; code <= 6; ++code) {
            const MoveOutcome step = resolveMove(layers, state, static_cast<PadMove>(code), false);
            EXPECT_NE(step.result, StepResult::HeroFall) << "stage " << n << ": pad move " << code << " falls";
            EXPECT_FALSE(step.bObjectFell) << "stage " << n << ": pad move " << code << " drops the rock";
        }
    }
}

}  // namespace
