// The board as a desktop player sees it, drawn by the real program and
// compared pixel for pixel with an expected picture under tests/data/golden:
// a held rock on a pedestal under the see-through coin counter, with its
// white corners, the catch button held down, and a previewed arc's outlined
// marks above the rock. Run with PETA_UPDATE_GOLDEN=1 to write the picture
// anew (look at it before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/program/ProgramRunner.h"
#include "tests/support/PngPixels.h"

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

    const std::string expected = std::string(PETA_TEST_DATA_DIR) + "/golden/held_rock_under_counters.png";
    const char* update = std::getenv("PETA_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::copy_file(shot, expected, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << expected;
    }
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const std::string now = readRgbaPixels(shot, w1, h1);
    const std::string then = readRgbaPixels(expected, w2, h2);
    ASSERT_FALSE(now.empty()) << "no picture from the program";
    ASSERT_FALSE(then.empty()) << "no expected picture " << expected;
    EXPECT_EQ(w1, 640);
    EXPECT_EQ(h1, 960);
    if (w1 == w2 && h1 == h2 && now == then) return;
    const std::filesystem::path kept = std::filesystem::path(PETA_GOLDEN_ACTUAL_DIR) / "held_rock_under_counters.png";
    std::filesystem::create_directories(kept.parent_path());
    std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << "the board differs from " << expected << "; the frame is in " << kept.string();
}

}  // namespace
