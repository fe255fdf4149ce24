// The keyboard focus on the real program's screens: where each screen's
// focus starts and which button each arrow reaches from there; presses by
// Enter doing what a tap does; the back key pressing a screen's "←"; and
// the mouse wheel scrolling a list exactly as far as a drag of the same
// length, with the scroll bar following.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/ProgramRunner.h"

namespace {

const std::vector<std::string> kOptions = {"--lang", "en", "--seed", "3", "--date", "20261224100000"};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The focus's name in a dump line, or "null".
std::string focusName(const std::string& dump) {
    const std::string key = "\"focus\":{\"name\":\"";
    const size_t at = dump.find(key);
    if (at == std::string::npos) return contains(dump, "\"focus\":null") ? "null" : "?";
    const size_t from = at + key.size();
    return dump.substr(from, dump.find('"', from) - from);
}

std::string sceneName(const std::string& dump) {
    const std::string key = "\"scene\":\"";
    const size_t from = dump.find(key) + key.size();
    return dump.substr(from, dump.find('"', from) - from);
}

// A touch off the picture hides the focus; the first arrow after it only
// shows where the focus is.
const char* const kRevealFocus = "down 9 -50 -50\nup 9 -50 -50\npress Up\ndump\n";

struct ScreenCase {
    const char* screen;  // the dump's scene
    const char* setup;   // a script that opens the screen
    const char* first;
    const char* up;
    const char* down;
    const char* left;
    const char* right;
};

const char* const kNewSlotHome = "wait 4\npress Return\nwait 1.5\npress Return\nwait 2\n";

const ScreenCase kScreens[] = {
    {"SceneTitle", "wait 4\n", "START", "MORE APPS", "SETTING", "SHARE", "MORE APPS"},
    // Settings over the title: the music bar, whose Left and Right step it.
    {"SceneTitle", "wait 4\npress Down\npress Down\npress Return\nwait 0.5\n", "***--", "←", "***--", "**---", "****-"},
    {"SceneTitle", "wait 4\npress Escape\nwait 0.5\n", "QUIT", "QUIT", "QUIT", "QUIT", "CANCEL"},
    {"SceneSaveList", "wait 4\npress Return\nwait 1.5\n", "No. 1", "←", "No. 2", "←", "No. 1"},
    // A slot with data has its delete cross; the question opens on CANCEL.
    {"SceneSaveDel", "wait 4\nslot 0\npress Return\nwait 1.5\npress Right\npress Return\nwait 2\n", "CANCEL", "←",
     "CANCEL", "←", "OK"},
    {"SceneHome", kNewSlotHome, "NORMAL STAGE", "NORMAL STAGE", "DORUDOVODIZ STAGE", "HOME", "TITLE"},
    {"SceneStgNormal", "wait 4\npress Return\nwait 1.5\npress Return\nwait 2\npress Return\nwait 2\n", "1", "←",
     "tag 5", "←", "tag 2"},
    // Stage 1 cleared by taps: the result opens on NEXT.
    {"SceneGameFirst1",
     "wait 4\nslot 0\nstage 1\nwait 1\ntap 192 160\nwait 0.4\ntap 192 160\nwait 0.4\ntap 192 160\nwait 0.4\n"
     "tap 192 160\nwait 0.4\ntap 64 160\nwait 0.6\ntap 320 53\nwait 0.6\nwait 4\n",
     "NEXT", "NEXT", "NEXT", "STAGE\\r\\nSELECT", "NEXT"},
    {"SceneGameFirst1", "wait 4\nslot 0\nstage 1\nwait 1\npress Escape\nwait 0.5\n", "***--", "←", "***--", "**---",
     "****-"},
    {"SceneEnding", "wait 4\nslot 0\nstage 15\nwait 200\n", "HOME", "HOME", "HOME", "HOME", "RATE"},
};

TEST(Focus, EachScreenStartsOnItsButtonAndEachArrowReachesTheNearest) {
    for (const ScreenCase& c : kScreens) {
        const char* const expected[] = {c.up, c.down, c.left, c.right};
        const char* const keys[] = {"Up", "Down", "Left", "Right"};
        for (int k = 0; k < 4; ++k) {
            ProgramRunner runner;
            const std::string script = std::string(c.setup) + kRevealFocus + "press " + keys[k] + "\ndump\n";
            const ProgramResult r = runner.runScript(script, kOptions);
            ASSERT_EQ(r.exitCode, 0) << c.screen << ": " << r.err;
            const auto lines = r.outLines();
            ASSERT_EQ(lines.size(), 2u) << r.out;
            EXPECT_EQ(sceneName(lines[0]), c.screen) << lines[0];
            EXPECT_EQ(focusName(lines[0]), c.first) << c.screen << " opens on the wrong button";
            EXPECT_EQ(focusName(lines[1]), expected[k]) << c.screen << " from " << c.first << ", " << keys[k];
        }
    }
}

TEST(Focus, TheFrameShowsOnAKeyAndHidesOnATouchAndTheMouseShowsItToo) {
    ProgramRunner runner;
    const ProgramResult r = runner.runScript(
        "wait 4\ndump\npress Down\ndump\ndown 9 -50 -50\nup 9 -50 -50\ndump\nhover 320 432\ndump\nhover 320 900\ndump\n",
        kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(focusName(lines[0]), "null") << "no frame before a key";
    EXPECT_EQ(focusName(lines[1]), "START") << "the first arrow shows the focus and moves it not";
    EXPECT_TRUE(contains(lines[1], "\"rect\":[80,528,480,96]")) << lines[1];
    EXPECT_EQ(focusName(lines[2]), "null") << "a touch hides it";
    EXPECT_EQ(focusName(lines[3]), "SETTING") << "the resting mouse shows it on the button under it";
    EXPECT_EQ(focusName(lines[4]), "null") << "and off a button it hides";
}

TEST(Focus, ANoticeOverTheTitleHoldsTheFocusAndEnterClosesIt) {
    ProgramRunner runner;
    // A folder where the store's file goes: saving is impossible, the title says so.
    std::filesystem::create_directories(std::filesystem::path(runner.dataDir()) / "UserDefault.sqlite");
    const ProgramResult r = runner.runScript("wait 4\npress Down\npress Right\ndump\npress Return\nframes 2\ndump\n", kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(focusName(lines[0]).rfind("PROGRESS CANNOT BE SAVED", 0), 0u) << "no button under the notice: " << lines[0];
    EXPECT_EQ(sceneName(lines[1]), "SceneTitle");
    EXPECT_EQ(focusName(lines[1]), "START") << "Enter closed the notice and pressed nothing below it";
}

TEST(Focus, TabGoesThroughTheButtonsInReadingOrder) {
    ProgramRunner runner;
    const ProgramResult r = runner.runScript(
        "wait 4\npress Tab\ndump\npress Tab\ndump\nkeydown Left Shift\npress Tab\npress Tab\nkeyup Left Shift\ndump\n",
        kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(focusName(lines[0]), "START");
    EXPECT_EQ(focusName(lines[1]), "SETTING");
    // Back past START to the last button above it in reading order.
    EXPECT_EQ(focusName(lines[2]), "MORE APPS");
}

TEST(Focus, EnterDoesWhatATapDoesALockedStageIncluded) {
    // A locked stage: the same lock sound and nothing else, by tap and by key.
    const char* const toList = "wait 4\npress Return\nwait 1.5\npress Return\nwait 2\npress Return\nwait 2\n";
    ProgramRunner byKey;
    const ProgramResult key = byKey.runScript(std::string(toList) + "press Right\ndump\npress Return\nwait 1\ndump\n",
                                              kOptions);
    ProgramRunner byTap;
    const ProgramResult tap = byTap.runScript(std::string(toList) + "tap 267.7 629.1\nwait 1\ndump\n", kOptions);
    ASSERT_EQ(key.exitCode, 0) << key.err;
    ASSERT_EQ(tap.exitCode, 0) << tap.err;
    const auto keyLines = key.outLines();
    ASSERT_EQ(keyLines.size(), 2u);
    EXPECT_EQ(focusName(keyLines[0]), "tag 2");
    EXPECT_EQ(sceneName(keyLines[1]), "SceneStgNormal") << "a locked stage opens nothing";
    // The log from the press on is the same: the lock sound, no stage.
    const auto tail = [](const std::string& log) { return log.substr(log.rfind("[ON ENTER]")); };
    EXPECT_EQ(tail(key.log), tail(tap.log));
}

TEST(Focus, TheBackKeyPressesTheScreensBackButtonAndOnlyTitleAndHomeAsk) {
    ProgramRunner runner;
    const ProgramResult r = runner.runScript(
        "wait 4\npress Return\nwait 1.5\npress Return\nwait 2\npress Return\nwait 2\n"
        "press Escape\nwait 2\ndump\npress Escape\nwait 0.5\ndump\n",
        kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(sceneName(lines[0]), "SceneHome") << "Escape on the stage list pressed its ←";
    EXPECT_TRUE(contains(lines[0], "\"dialog\":null")) << lines[0];
    EXPECT_TRUE(contains(lines[1], "\"dialog\":\"quit\"")) << "home asks: " << lines[1];
}

TEST(Focus, MovingIntoARowBelowTheViewScrollsTheListUntilItShows) {
    // Five rows of 200 points in a view 668 high: No. 5 starts out of sight.
    ProgramRunner runner;
    const ProgramResult r = runner.runScript(
        "wait 4\npress Return\nwait 1.5\npress Down\npress Down\npress Down\npress Down\npress Down\ndump\n"
        "press Down\ndump\n",
        kOptions);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = r.outLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(focusName(lines[0]), "No. 5");
    EXPECT_TRUE(contains(lines[0], "\"rect\":[6,6,628,200]")) << "the row sits whole at the view's bottom: " << lines[0];
    EXPECT_EQ(lines[1], lines[0]) << "past the last row nothing moves";
}

TEST(Focus, TheWheelScrollsAListAsFarAsTheSameDrag) {
    // Three filled slots make the list longer than its view.
    const std::string fill = "wait 4\nslot 0\nslot 1\nslot 2\nslot 3\nslot 4\npress Return\nwait 1.5\n";
    ProgramRunner wheel;
    const ProgramResult w = wheel.runScript(fill + "hover 320 400\nwheel -3\nframes 1\ndown 9 -50 -50\nup 9 -50 -50\ntree\n", kOptions);
    ProgramRunner drag;
    // 3 notches of 40 points; the finger stops before it lifts, so nothing glides.
    const ProgramResult d = drag.runScript(
        fill + "down 0 320 300\nmove 0 320 420\nframes 1\nmove 0 320 420\nup 0 320 420\nframes 1\ntree\n", kOptions);
    ASSERT_EQ(w.exitCode, 0) << w.err;
    ASSERT_EQ(d.exitCode, 0) << d.err;
    ProgramRunner still;
    const ProgramResult s = still.runScript(fill + "tree\n", kOptions);
    const std::string moved = w.outLines().at(0);
    EXPECT_NE(moved, s.outLines().at(0)) << "the wheel moved nothing";
    // The whole picture (rows, scroll bar) is the same after either (the
    // resting mouse's frame hidden by a touch off the picture).
    EXPECT_EQ(moved, d.outLines().at(0));
}

}  // namespace
