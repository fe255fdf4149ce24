// The desktop's ways out of the real program under scripts: the quit
// question (it opens once, cancels, quits), the close button, SIGINT and
// SIGTERM all committing the coins of a stage in progress,
// F10's setting in an entry of its own, and key and button names that do not
// exist.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/program/ProgramRunner.h"
#include "tests/support/FileText.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

const std::vector<std::string> kOptions = {"--seed", "1", "--date", "20261224100000", "--lang", "en"};

// Stage 1 from a fresh slot 0; the third step takes the coin on (7, 1).
const char* const kStageWithACoin =
    "wait 3.5\nslot 0\nstage 1\nwait 1.5\n"
    "press W\nwait 0.5\npress D\nwait 0.6\nkeydown Left Shift\npress Left\nkeyup Left Shift\nwait 1.5\n";

// The quit question's buttons (design points).
const char* const kTapQuit = "tap 190 430\n";
const char* const kTapCancel = "tap 450 430\n";

}  // namespace

TEST(DesktopQuit, TheTitleAsksOnceCancelsAndQuits) {
    ProgramRunner runner;
    const ProgramResult r = runner.runScript(std::string("wait 3.5\npress Escape\ndump\npress Escape\ndump\n") +
                                                 "press Backspace\ndump\n" + kTapCancel + "dump\n" +
                                                 "press Escape\npress Return\ndump\n",
                                             kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 4u) << "the script stops at QUIT: " << r.out;
    EXPECT_TRUE(contains(lines[0], "\"dialog\":\"quit\"")) << lines[0];
    EXPECT_TRUE(contains(lines[1], "\"dialog\":null")) << "Escape cancels";
    EXPECT_TRUE(contains(lines[2], "\"dialog\":\"quit\""));
    EXPECT_TRUE(contains(lines[3], "\"dialog\":null")) << "CANCEL closes it";
    EXPECT_EQ(count(r.log, "[QUIT] asking"), 3u);
    EXPECT_TRUE(contains(r.log, "[QUIT] quitting"));
}

TEST(DesktopQuit, HomeAsksOnceForItsTwoCommandsAndQuitQuits) {
    ProgramRunner runner;
    // The pause screen's BACK TO HOME, then Escape on the home screen.
    const ProgramResult r = runner.runScript(
        std::string("wait 3.5\nslot 0\nstage 1\nwait 1.5\npress Escape\ntap 320 192\nwait 1\ndump\n") +
            "press Escape\ndump\n" + kTapQuit + "dump\n",
        kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_TRUE(contains(lines[0], "\"scene\":\"SceneHome\"")) << lines[0];
    EXPECT_TRUE(contains(lines[1], "\"dialog\":\"quit\"")) << lines[1];
    EXPECT_EQ(count(r.log, "[COMMAND] ExitAd"), 2u) << "the screen and its content layer";
    EXPECT_EQ(count(r.log, "[QUIT] asking"), 1u);
}

TEST(DesktopQuit, CloseCommitsTheCoinsOfTheRun) {
    ProgramRunner runner;
    const ProgramResult before =
        runner.runScript(std::string(kStageWithACoin) + "dump\nstore SAV_000\nstore DT_AY_SVLIST\nclose\ndump\n",
                         kOptions);
    ASSERT_EQ(before.exitCode, 0) << before.err;
    const auto lines = before.outLines();
    ASSERT_EQ(lines.size(), 3u) << "close ends the script: " << before.out;
    ASSERT_TRUE(contains(lines[0], "\"hero\":[7,1]")) << lines[0];
    ASSERT_FALSE(contains(lines[0], "\"coins\":[[7,1]")) << "the coin on (7, 1) was taken: " << lines[0];

    const ProgramResult after = runner.runScript("store SAV_000\nstore DT_AY_SVLIST\n", kOptions);
    const auto stored = after.outLines();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(contains(stored[0], "COIN\\t")) << stored[0];
    EXPECT_FALSE(contains(stored[0], "COIN\\t\\n")) << "the coin was saved: " << stored[0];
    EXPECT_NE(stored[1], lines[2]) << "a commit: the slot list has the coins and the time of the quit";
    const std::string coin = stored[0].substr(stored[0].find("COIN\\t") + 6, 1);  // one digit
    EXPECT_TRUE(contains(stored[1], "CN\\t3" + coin + "00")) << "the list's coins are the store's: " << stored[1];
    EXPECT_TRUE(contains(before.log, "[QUIT] saved SAV_000"));
}

namespace {

// Runs the program on a script, waits for the dump after it, sends signal
// and returns the exit code.
int runAndSignal(ProgramRunner& runner, const std::string& script, int signal) {
    HeldProgram game(runner.dataDir(), script + "dump\n", kOptions);
    return game.started() ? game.signal(signal) : -1;
}

}  // namespace

TEST(DesktopQuit, SigintAndSigtermSaveAndExitZero) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        ProgramRunner runner;
        EXPECT_EQ(runAndSignal(runner, kStageWithACoin, signal), 0);
        const ProgramResult after = runner.runScript("store SAV_000\n", kOptions);
        EXPECT_TRUE(contains(after.out, "COIN\\t")) << after.out;
        EXPECT_FALSE(contains(after.out, "COIN\\t\\n")) << "the coin was saved: " << after.out;
    }
}

// A signal that comes right after an answer finds the game between two lines
// of standard input, about to wait for the next; it must end that wait and
// save every time. The preloaded library holds every wait for input back by
// 20 ms, so each signal lands in that gap, after the game's last look at its
// quit flag, rather than once in a while.
TEST(DesktopQuit, SigtermRightAfterAnAnswerEndsTheWaitForInputEveryTime) {
    ProgramRunner runner;
    const std::string log = runner.folder() + "/signal.log";
    std::vector<std::string> options = kOptions;
    options.insert(options.end(), {"--log", log});
    for (int i = 0; i < 100; ++i) {
        std::remove(log.c_str());
        HeldProgram game(runner.dataDir(), "slot 0\ndump\n", options, PETA_INPUT_WAIT_DELAY);
        ASSERT_TRUE(game.started()) << "run " << i;
        // Far longer than the save takes: only a game stuck in its wait is still there.
        ASSERT_EQ(game.signal(SIGTERM, 20), 0) << "run " << i << " (" << HeldProgram::kStillRunning
                                               << ": still waiting for input)";
        ASSERT_TRUE(contains(readWholeFile(log), "[QUIT] saved SAV_000")) << "run " << i;
    }
}

TEST(DesktopQuit, TheWholeNumberScaleHasAnEntryOfItsOwn) {
    ProgramRunner runner;
    const ProgramResult r =
        runner.runScript("wait 3.5\nstore DT_MGR\npress F10\nstore DT_DESKTOP\nstore DT_MGR\npress F10\n", kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "{\"key\":\"DT_DESKTOP\",\"value\":\"INTEGER_SCALE\\t1\\n\"}");
    EXPECT_EQ(lines[2], lines[0]) << "DT_MGR is untouched";
    const ProgramResult again = runner.runScript("store DT_DESKTOP\n", kOptions);
    EXPECT_TRUE(contains(again.out, "INTEGER_SCALE\\t0")) << "F10 again turned it off: " << again.out;
}

TEST(DesktopQuit, UnknownKeyAndButtonNamesExitTwoNamingTheLine) {
    ProgramRunner runner;
    struct Case {
        const char* script;
        const char* where;
    };
    const Case cases[] = {
        {"press Nope\n", ":1: press: unknown key \"Nope\""},
        {"dump\nkeydown Left Nothing\n", ":2: keydown: unknown key \"Left Nothing\""},
        {"keyup\n", ":1: keyup: expects a key name"},
        {"button z down\n", ":1: button: unknown button \"z\""},
        {"button a sideways\n", ":1: button: expects down or up"},
        {"hover 1\n", ":1: hover: expects 2 arguments"},
        {"close now\n", ":1: close: expects 0 arguments"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = runner.runScript(c.script);
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_TRUE(contains(r.err, c.where)) << c.script << " gave: " << r.err;
    }
}

TEST(DesktopQuit, TheQuestionStaysWhenTheLoadingPictureGivesWayToTheTitle) {
    ProgramRunner runner;
    const ProgramResult r = runner.runScript("wait 1\npress Escape\nwait 3.5\ndump\ntree\n", kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(contains(lines[0], "\"scene\":\"SceneTitle\"")) << lines[0];
    EXPECT_TRUE(contains(lines[0], "\"dialog\":\"quit\"")) << lines[0];
    EXPECT_TRUE(contains(lines[1], "\"text\":\"Quit Peta's Relay?\"")) << "the dialog is on the title";
}
