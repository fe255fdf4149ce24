// The board as a desktop player sees it, drawn by the real program and
// compared pixel for pixel with an expected picture under tests/data/golden:
// a held rock on a pedestal under the see-through coin counter, with its
// white corners, the catch button held down, and a previewed arc's outlined
// marks above the rock. Run with PETA_UPDATE_GOLDEN=1 to write the picture
// anew (look at it before committing it).
#include <gtest/gtest.h>

#include <string>

#include "tests/program/GoldenPicture.h"
#include "tests/program/ProgramRunner.h"

namespace {

// Peta at (2, 3) facing down grabs the rock in front, carries it onto the
// pedestal at (2, 1) under the coin counter (the stage needs a second rock
// on a second pedestal, so it goes on), and previews the arc to the front
// left with Tab held. The goal line of the first seconds has gone by then.
TEST(BoardPictures, HeldRockOnAPedestalUnderTheCountersWithThePreview) {
    ProgramRunner runner;
    const std::string shot = runner.folder() + "/held_rock_under_counters.png";
    const ProgramResult r = runner.runScript(
        "wait 4\npress Space\nwait 0.2\npress W\nwait 1\nkeydown Tab\nkeydown Q\nframes 2\nshot " + shot + "\ndump\n",
        {"--play-map", std::string(PETA_TEST_DATA_DIR) + "/maps/held_rock_under_counters.tmx", "--seed", "3",
         "--lang", "en"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"held\":[2,1]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"preview\":[[3,1,\"end\"],[4,1,\"end\"],[2,1,\"path\"]]"), std::string::npos) << r.out;

    expectGoldenPicture(shot, "held_rock_under_counters.png");
}

}  // namespace
