// When the loss presentation starts, run as the real program on a made map:
// the last life lost in a bump while pushed rubble still spins into a pit
// shows "GAME OVER" at once, since rubble's fall never ends the game; the
// falls of the hero and of a held rock, which do, are waited for (the
// gameplay tests show those).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program/ProgramRunner.h"

namespace {

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Pad places in the design area.
const char* const kTapFront = "tap 192 160\nwait 0.4\n";
const char* const kTapBack = "tap 192 53\nwait 0.4\n";
const char* const kTapCatch = "tap 448 110\nwait 0.1\n";

TEST(LossPresentation, RubbleStillFallingDoesNotHoldGameOverBack) {
    ProgramRunner runner;
    const std::string path = std::string(PETA_TEST_DATA_DIR) + "/maps/rubble_before_a_pit.tmx";
    // Four bumps into the wall behind the hero; then it pushes the rubble
    // into the pit, steps back and bumps with its last life while the
    // rubble's 2 s spin has more than a second left to run.
    std::string script;
    for (int i = 0; i < 4; ++i) script += kTapBack;
    script += std::string(kTapCatch) + kTapFront + "dump\n" + kTapBack + kTapBack + "dump\ntree\n";
    script += "wait 2\ntree\n";
    const ProgramResult r = runner.runScript(script, {"--play-map", path, "--seed", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> out = r.outLines();
    ASSERT_EQ(out.size(), 4u) << r.out;

    EXPECT_NE(out[0].find("\"status\":1,\"pause\":false,\"hero\":[5,2],\"dir\":1,\"lives\":1"), std::string::npos)
        << "the rubble has gone into the pit: " << out[0];
    EXPECT_EQ(out[0].find("[5,3,2,"), std::string::npos) << out[0];
    EXPECT_NE(out[1].find("\"status\":3,\"pause\":false,\"hero\":[5,1]"), std::string::npos) << out[1];
    EXPECT_NE(out[1].find("\"lives\":0"), std::string::npos) << out[1];

    const std::string banner = "\"text\":\"GAME OVER\"";
    EXPECT_EQ(count(out[2], banner), 1u) << "the banner comes with the last bump, not after the rubble's spin";
    EXPECT_EQ(count(out[2], "\"text\":\"RETRY\""), 1u);
    EXPECT_EQ(count(out[3], banner), 1u) << "the end of the rubble's spin shows no second one";
}

}  // namespace
