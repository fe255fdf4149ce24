// The driver script of a solution: the stage line, one tap per move on the
// button of that move, and a wait after each long enough for it to finish.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/solver/DriverScript.h"

namespace {

using namespace solver;

std::vector<std::string> commands(const std::string& script) {
    std::vector<std::string> out;
    std::istringstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
}

TEST(DriverScript, TapsEachMovesButtonAndWaits) {
    const std::vector<SolverMove> moves = {SolverMove::Front, SolverMove::Catch, SolverMove::LBack,
                                           SolverMove::RFront, SolverMove::Release};
    const std::vector<std::string> got = commands(writeDriverScript(5, moves, "stage 5"));
    const std::vector<std::string> want = {
        "stage 5", "wait 1",
        "tap 192 160", "wait 0.4",   // Front: column 1, upper row
        "tap 448 110", "wait 0.1",   // the catch button
        "tap 64 53", "wait 0.6",     // LBack: column 0, lower row, an arc
        "tap 320 160", "wait 0.6",   // RFront: column 2, upper row
        "tap 448 110", "wait 0.1",   // the same button lets go
        "wait 1",
    };
    EXPECT_EQ(got, want);
}

TEST(DriverScript, WaitsOutlastEachStep) {
    // A straight step takes 0.3 s, an arc 0.471 s; one frame of the tap runs first.
    for (SolverMove m : {SolverMove::Front, SolverMove::Back}) EXPECT_GT(waitAfter(m), 0.3);
    for (SolverMove m : {SolverMove::RFront, SolverMove::LFront, SolverMove::RBack, SolverMove::LBack}) {
        EXPECT_GT(waitAfter(m), 0.471);
    }
}

}  // namespace
