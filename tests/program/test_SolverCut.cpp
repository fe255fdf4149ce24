// The solver's --cut probe run as a program: it finds a solution within the
// cut or says there is none of at most that many moves, and never prints a
// longer one.
#include <gtest/gtest.h>

#include <string>

#include "tests/program/ProgramRunner.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Stage 5 takes 17 moves at the fewest.
TEST(SolverCut, FindsASolutionWithinTheCutOrProvesThereIsNone) {
    ProgramRunner runner;
    const ProgramResult below = runner.runTool(PETA_SOLVER, {"5", "--guess", "--cut", "16"});
    EXPECT_EQ(below.exitCode, 1) << below.out << below.err;
    EXPECT_TRUE(contains(below.out, "no solution of at most 16 moves - ")) << below.out;

    const ProgramResult at = runner.runTool(PETA_SOLVER, {"5", "--guess", "--cut", "17"});
    EXPECT_EQ(at.exitCode, 0) << at.err;
    EXPECT_TRUE(contains(at.out, "solved in 17 moves")) << at.out;

    const ProgramResult bad = runner.runTool(PETA_SOLVER, {"5", "--cut", "0"});
    EXPECT_EQ(bad.exitCode, 2) << bad.out;
}

}  // namespace
