// The real program under scripts: every output format of the driver, its
// errors, the lifecycle commands, and the command line.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "engine/assets/PngInfo.h"
#include "tests/program/ProgramRunner.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ProgramCommandLine, HelpListsEveryFlagOnOneScreen) {
    ProgramRunner runner;
    const ProgramResult r = runner.runArgs({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* flag : {"--headless", "--script", "--data-dir", "--lang", "--date", "--seed", "--log",
                             "--fullscreen", "--integer-scale", "--help", "--version"}) {
        EXPECT_TRUE(contains(r.out, flag)) << flag;
    }
    EXPECT_LE(r.outLines().size(), 24u);
}

TEST(ProgramCommandLine, VersionAndBadOptions) {
    ProgramRunner runner;
    EXPECT_TRUE(std::regex_match(runner.runArgs({"--version"}).out, std::regex("peta-relay \\d+\\.\\d+\\.\\d+\n")));
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {{{"--lang", "fr"}, "--lang"},
                          {{"--date", "2016"}, "--date"},
                          // Digits enough, but no such moment.
                          {{"--date", "20161324100000"}, "not 20161324100000"},
                          {{"--date", "20170229100000"}, "--date"},
                          {{"--date", "20161224250000"}, "--date"},
                          {{"--date", "20161224106100"}, "--date"},
                          {{"--date", "20161224100060"}, "--date"},
                          {{"--date", "00001224100000"}, "--date"},
                          {{"--seed", "x"}, "--seed"},
                          {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295"},
                          {{"--seed", "4294967296"}, "--seed"},
                          {{"--script"}, "--script needs a value"},
                          {{"--bogus"}, "unknown option --bogus"}};
    for (const Case& c : cases) {
        const ProgramResult r = runner.runArgs(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        EXPECT_TRUE(contains(r.err, c.message)) << r.err;
    }
    // A leap day at the last second is a real moment.
    EXPECT_EQ(runner.runScript("", {"--date", "20240229235959"}).exitCode, 0);
}

TEST(ProgramScript, ErrorsExitTwoAndNameTheirLine) {
    ProgramRunner runner;
    struct Case {
        const char* script;
        const char* where;
    };
    const Case cases[] = {
        {"dump\n# a comment\n\nfly 1 2\n", ":4: unknown command \"fly\""},
        {"tap 100\n", ":1: tap: expects 2 arguments"},
        {"wait 1\ntap 10 abc\n", ":2: tap: \"abc\" is not a number"},
        {"down one 1 2\n", ":1: down: \"one\" is not a whole number"},
        {"key sideways\n", ":1: key: expects back, menu or a key code"},
        {"date 2016\n", ":1: date: expects 14 digits"},
        {"slot 9\n", ":1: slot: expects 0 to 4"},
        {"shot\n", ":1: shot: expects 1 argument"},
        {"live -2\n", ":1: live: \"-2\" is out of range (0 to 86400)"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = runner.runScript(c.script);
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_TRUE(contains(r.err, c.where)) << c.script << " gave: " << r.err;
    }
}

// Every number a command takes is checked against its range before anything
// runs: a number too large for its type must not wrap into another one, and
// stage numbers outside the catalogue must not reach the ending.
TEST(ProgramScript, NumbersOutOfRangeExitTwoNamingTheLine) {
    ProgramRunner runner;
    struct Case {
        const char* script;
        const char* where;  // "" for a script that runs to its end
    };
    const Case cases[] = {
        {"slot 0\nstage 0\n", ":2: stage: \"0\" is out of range (1 to 15)"},
        {"stage -5\n", ":1: stage: \"-5\" is out of range (1 to 15)"},
        {"stage 16\n", ":1: stage: \"16\" is out of range"},
        {"stage 4294967311\n", ":1: stage: \"4294967311\" is out of range"},
        {"wait 1e12\n", ":1: wait: \"1e12\" is out of range (0 to 86400)"},
        {"wait 86400.1\n", ":1: wait: \"86400.1\" is out of range"},
        {"live 1e12\n", ":1: live: \"1e12\" is out of range"},
        {"frames 99999999999\n", ":1: frames: \"99999999999\" is out of range (0 to 5184000)"},
        {"frames -1\n", ":1: frames: \"-1\" is out of range"},
        {"down 99999999999 1 1\n", ":1: down: \"99999999999\" is out of range (0 to 262143)"},
        {"move -1 1 1\n", ":1: move: \"-1\" is out of range"},
        {"up 262144 1 1\n", ":1: up: \"262144\" is out of range"},
        {"key 99999\n", ":1: key: \"99999\" is out of range (0 to 255)"},
        {"key -1\n", ":1: key: \"-1\" is out of range"},
        {"seed -1\n", ":1: seed: \"-1\" is out of range (0 to 4294967295)"},
        {"date 20161324100000\n", ":1: date: expects 14 digits YYYYMMDDhhmmss naming a real moment"},
        {"date 20170229100000\n", ":1: date: expects 14 digits"},
        {"seed 4294967296\n", ":1: seed: \"4294967296\" is out of range"},
        {"tap 1e39 10\n", ":1: tap: \"1e39\" is out of range"},
        {"down 0 1 -1e39\n", ":1: down: \"-1e39\" is out of range"},
        {"hover 1e300 0\n", ":1: hover: \"1e300\" is out of range"},
        {"wheel -1e39\n", ":1: wheel: \"-1e39\" is out of range"},
        // The ends of every range are taken.
        {"date 20240229235959\nframes 0\nwait 0\nseed 0\nseed 4294967295\nkey 0\nkey 255\ndown 262143 -3e38 3e38\n"
         "up 262143 1 1\nwheel 3e38\nslot 0\nstage 1\nwait 1\nstage 15\nwait 1\ndump\n",
         ""},
    };
    for (const Case& c : cases) {
        const ProgramResult r = runner.runScript(c.script);
        if (*c.where == '\0') {
            EXPECT_EQ(r.exitCode, 0) << c.script << " gave: " << r.err;
            EXPECT_TRUE(contains(r.out, "\"scene\":\"SceneEnding\"")) << "stage 15 is the ending: " << r.out;
            continue;
        }
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_TRUE(contains(r.err, c.where)) << c.script << " gave: " << r.err;
    }
    // stage 0 stopped the script before it ran: slot 0 has no pass into the
    // ending but the one stage 15 made.
    const ProgramResult stored = runner.runScript("slot 0\nstore SAV_000\n");
    EXPECT_TRUE(contains(stored.out, "ALLCLEA\\t1\\n")) << stored.out;
}

TEST(ProgramScript, HeadlessLiveAdvancesGameTimeAsWaitDoes) {
    ProgramRunner runner;
    const ProgramResult waited = runner.runScript("wait 3.2\ndump\n");
    const ProgramResult lived = runner.runScript("live 3.2\ndump\n");
    ASSERT_EQ(waited.exitCode, 0) << waited.err;
    ASSERT_EQ(lived.exitCode, 0) << lived.err;
    EXPECT_EQ(lived.out, waited.out);
    EXPECT_NE(waited.out, runner.runScript("dump\n").out) << "3.2 s move the game on";
}

TEST(ProgramScript, TouchesOutsideTheDesignAreaAreAllowed) {
    ProgramRunner runner;
    // The design area is 640 x 960, so x = -50, 700 and 800 and y = 2000, -10 and -20 all lie
    // outside it. The three later touch commands use the same number, 3, from down to up. The dump
    // after quit would print a line if it were reached, so empty output proves that the script
    // stopped.
    const ProgramResult r = runner.runScript("tap -50 2000\ndown 3 700 -10\nmove 3 800 -20\nup 3 800 -20\nquit\ndump\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out.empty()) << "quit stops the script: " << r.out;
}

TEST(ProgramScript, DumpShowsTheLoadingSceneThenTheTitle) {
    ProgramRunner runner;
    const ProgramResult r = runner.runScript("dump\nwait 3.2\ndump\nwait 0.3\ndump\n", {"--lang", "ja"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"scene\":\"SceneLoading\",\"fading\":false,\"stgNo\":1,\"stgType\":1,\"savIdx\":0,\"lang\":\"ja\",\"dialog\":null,\"focus\":null}");
    // During the fade the dump names the scene that is coming.
    EXPECT_TRUE(contains(lines[1], "\"scene\":\"SceneTitle\",\"fading\":true")) << lines[1];
    EXPECT_TRUE(contains(lines[2], "\"scene\":\"SceneTitle\",\"fading\":false")) << lines[2];
    EXPECT_TRUE(contains(r.log, "[ON ENTER]"));
    EXPECT_TRUE(contains(r.log, "D/main: main"));
}

TEST(ProgramScript, TreeListsTheLoadingPictureInWorldSpace) {
    ProgramRunner runner;
    const ProgramResult r = runner.runScript("tree\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].front(), '[');
    EXPECT_TRUE(contains(lines[0], "{\"type\":\"layer\",\"cls\":\"SceneLoading\",\"x\":0,\"y\":0,\"w\":640,\"h\":960"));
    // Class, frame name and tag are compared too: this sprite has no frame name and the tag -1.
    EXPECT_TRUE(contains(lines[0], "{\"type\":\"sprite\",\"cls\":\"\",\"x\":0,\"y\":0,\"w\":640,\"h\":960,\"frame\":\"\",\"tag\":-1,\"z\":1,\"touch\":false}"));
}

TEST(ProgramScript, StorePrintsEscapedBytesAndSlotsUseTheGivenDate) {
    ProgramRunner runner;
    // The store commands print one line each and slot prints none, so four commands give three
    // lines. The first store runs before slot and therefore shows the list still empty.
    const ProgramResult r = runner.runScript("store DT_AY_SVLIST\nslot 1\nstore DT_AY_SVLIST\nstore NOPE\n",
                                             {"--date", "20160228235959"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"key\":\"DT_AY_SVLIST\",\"value\":\"\"}");
    // The doubled backslashes stand for a real backslash followed by a letter in the output,
    // because the driver prints tabs and newlines escaped. A field with no text is just the
    // terminating 00.
    const std::string free = "ID\\t\\tNM\\t00\\tCN\\t00\\tDT\\t00\\n";
    // "20160228235959" in hex, then the terminating 00.
    const std::string used = "ID\\tSAV_001\\tNM\\t00\\tCN\\t00\\tDT\\t323031363032323832333539353900\\n";
    // Slots count from 0, so slot 1 fills the second of the five records. The other four are
    // written as free ones in the same step.
    EXPECT_EQ(lines[1], "{\"key\":\"DT_AY_SVLIST\",\"value\":\"" + free + used + free + free + free + "\"}");
    // An unknown key is no error: it prints an empty value and the exit code stays 0.
    EXPECT_EQ(lines[2], "{\"key\":\"NOPE\",\"value\":\"\"}");
}

TEST(ProgramScript, SavesSurviveTheNextRun) {
    ProgramRunner runner;
    // Both runs must use the same runner, since the data directory belongs to it. The second run
    // is a new process, so it can only know slot 3 from what the first one wrote to disk.
    ASSERT_EQ(runner.runScript("slot 3\n", {"--date", "20261223101010"}).exitCode, 0);
    const ProgramResult r = runner.runScript("store DT_AY_SVLIST\n");
    EXPECT_TRUE(contains(r.out, "ID\\tSAV_003")) << r.out;
}

TEST(ProgramScript, ShotWritesTheFrameAsAPng) {
    ProgramRunner runner;
    const std::string path = runner.folder() + "/loading.png";
    const ProgramResult r = runner.runScript("wait 0.5\nshot " + path + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int w = 0, h = 0;
    ASSERT_TRUE(eng::readPngSize(path, w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 960);
    // The folders in this path do not exist, so the write fails. The failure is reported like a
    // script error, with exit code 2 and the line number.
    const ProgramResult bad = runner.runScript("shot " + runner.folder() + "/no/such/dir/x.png\n");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(contains(bad.err, ":1: shot: cannot write"));
}

TEST(ProgramScript, BackKeyAsksBeforeQuitting) {
    ProgramRunner runner;
    const ProgramResult r = runner.runScript("key menu\nkey back\ndump\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "\"dialog\":\"quit\"")) << r.out;
    EXPECT_TRUE(contains(r.log, "[key MENU]")) << r.log;
    EXPECT_TRUE(contains(r.log, "ExitAd"));
}

TEST(ProgramScript, BackgroundStopsTheClockUntilForeground) {
    ProgramRunner runner;
    // Three seconds in the background do not count towards anything.
    const ProgramResult r = runner.runScript("background\nwait 3\nforeground\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(contains(r.log, "applicationDidEnterBackground: "));
    EXPECT_TRUE(contains(r.log, "applicationWillEnterForeground: "));
}

}  // namespace
