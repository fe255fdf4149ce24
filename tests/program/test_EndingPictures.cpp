// The ending as the real program draws it, compared pixel for pixel with
// expected pictures under tests/data/golden: the credits rolling in from
// below, the closing words rising, and the screen at
// rest with its three buttons. Labels are drawn from kept pictures of their
// glyphs, shadow and glow; these frames were taken before they were, so the
// kept pictures must give exactly what drawing every glyph ten times gave.
// The build line (which names the build's time) is never on these frames.
// Run with PETA_UPDATE_GOLDEN=1 to write the pictures anew (look at them
// before committing them).
#include <gtest/gtest.h>

#include <string>

#include "tests/program/GoldenPicture.h"
#include "tests/program/ProgramRunner.h"

namespace {

TEST(EndingPictures, RollClosingWordsAndButtonsMatchTheirGoldenFrames) {
    ProgramRunner runner;
    const std::string dir = runner.folder();
    // Seconds into the ending of each frame.
    const struct {
        const char* name;
        double wait;
    } frames[] = {
        {"ending_roll.png", 14.6},
        {"ending_closing_words.png", 18.4},
        {"ending_rest.png", 13.0},
    };
    std::string script = "slot 1\nstage 15\n";
    for (const auto& frame : frames) {
        script += "wait " + std::to_string(frame.wait) + "\nshot " + dir + "/" + frame.name + "\n";
    }
    script += "dump\n";
    const ProgramResult r = runner.runScript(script, {"--seed", "1", "--lang", "en", "--date", "20150324080000"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"scene\":\"SceneEnding\""), std::string::npos) << r.out;
    for (const auto& frame : frames) expectGoldenPicture(dir + "/" + frame.name, frame.name);
}

}  // namespace
