// One game per data folder, with real processes: while one game runs on a
// folder, a second started on it says so on one line and exits 1 without
// touching the saves; once the first is killed with SIGKILL, its lock is
// gone and the next start plays. A game on another folder is never refused.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>

#include "tests/program/ProgramRunner.h"

namespace {

const std::vector<std::string> kOptions = {"--seed", "1", "--date", "20261224100000", "--lang", "en"};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(OneGamePerFolder, ASecondGameIsRefusedUntilTheFirstIsKilled) {
    ProgramRunner runner;
    // Slot 0 in use, as the first game will find it.
    const ProgramResult setUp = runner.runScript("wait 3.5\nslot 0\nstore DT_AY_SVLIST\n", kOptions);
    ASSERT_EQ(setUp.exitCode, 0) << setUp.err;
    HeldProgram first(runner.dataDir(), "wait 3.5\nslot 0\ndump\n", kOptions);
    ASSERT_TRUE(first.started());

    const ProgramResult second = runner.runScript("store DT_AY_SVLIST\nslot 0\n", kOptions);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.out, "") << "the second game ran no command";
    EXPECT_TRUE(contains(second.err, "Peta's Relay is already running with these saves")) << second.err;
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << "one line: " << second.err;

    ProgramRunner elsewhere;
    EXPECT_EQ(elsewhere.runScript("wait 1\n", kOptions).exitCode, 0) << "another folder is free";

    EXPECT_EQ(first.signal(SIGKILL), 128 + SIGKILL);
    const ProgramResult after = runner.runScript("store DT_AY_SVLIST\n", kOptions);
    EXPECT_EQ(after.exitCode, 0) << "a killed game's lock must not block: " << after.err;
    EXPECT_EQ(after.out, setUp.out) << "the refused game changed nothing";
}
