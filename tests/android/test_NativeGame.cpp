// What the activity's native methods do, without a Java VM: calls out of
// turn only log, the keys the activity passes reach the back-key layers, and
// the lifecycle and the message box take the fingers back. The Java-driven
// run of the whole library is JniGameTest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "android/jni/NativeGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// No VM runs in this test, so every Java call fails as for a missing class.
constexpr const char* kActivity = "no/such/Activity";

struct NamedCall {
    const char* name;  // as the log line names it
    std::function<void(NativeGame&)> call;
};

const std::vector<NamedCall>& everyCall() {
    static const std::vector<NamedCall> calls = {
        {"surface size", [](NativeGame& g) { g.surfaceSize(1080, 1920); }},
        {"frame", [](NativeGame& g) { g.frame(); }},
        {"touch down", [](NativeGame& g) { g.touchDown(0, 10, 10); }},
        {"touch move", [](NativeGame& g) { g.touchMove(0, 20, 20); }},
        {"touch up", [](NativeGame& g) { g.touchUp(0, 20, 20); }},
        {"key", [](NativeGame& g) { g.keyUp(NativeGame::kAndroidKeyBack); }},
        {"pause", [](NativeGame& g) { g.pause(); }},
        {"resume", [](NativeGame& g) { g.resume(); }},
        {"message box answer", [](NativeGame& g) { g.messageBoxAnswer(1); }},
        {"describe", [](NativeGame& g) { EXPECT_EQ(g.describe(), "{}"); }},
    };
    return calls;
}

class NativeGameTest : public ::testing::Test {
protected:
    // Creates the game and runs it to the title.
    void createToTitle() {
        ASSERT_TRUE(game_.create(PETA_RESOURCES_DIR, data_.path(), "en"));
        frames(200);
        ASSERT_EQ(scene(), "SceneTitle");
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) game_.frame();
    }
    std::string scene() const {
        const std::string state = game_.describe();
        const std::string key = "\"scene\":\"";
        const size_t at = state.find(key);
        if (at == std::string::npos) return "";
        const size_t start = at + key.size();
        return state.substr(start, state.find('"', start) - start);
    }

    TempFolder data_;
    LogCapture log_;
    NativeGame game_{kActivity};
};

TEST_F(NativeGameTest, CallsBeforeCreateOnlyLog) {
    for (const NamedCall& c : everyCall()) {
        SCOPED_TRACE(c.name);
        log_.clear();
        c.call(game_);
        const std::string expected = std::string("[native] ") + c.name + ": ignored, the game is not created yet";
        EXPECT_EQ(log_.lines(), std::vector<std::string>{expected});
    }
    EXPECT_FALSE(game_.isRunning());
}

TEST_F(NativeGameTest, CallsAfterUnloadOnlyLog) {
    createToTitle();
    game_.unload();
    EXPECT_EQ(log_.countEqual("[native] unload: the game ends"), 1u);
    for (const NamedCall& c : everyCall()) {
        SCOPED_TRACE(c.name);
        log_.clear();
        c.call(game_);
        const std::string expected = std::string("[native] ") + c.name + ": ignored, the library is unloaded";
        EXPECT_EQ(log_.lines(), std::vector<std::string>{expected});
    }
    log_.clear();
    EXPECT_FALSE(game_.create(PETA_RESOURCES_DIR, data_.path(), "en"));
    EXPECT_EQ(log_.lines(), std::vector<std::string>{"[native] create: ignored, the library is unloaded"});
}

TEST_F(NativeGameTest, CreateWithoutADataFolderWaitsForOneWithAFolder) {
    EXPECT_FALSE(game_.create(PETA_RESOURCES_DIR, "", "en"));
    EXPECT_EQ(log_.countEqual("[native] create: ignored, no data folder"), 1u);
    EXPECT_FALSE(game_.isRunning());
    createToTitle();
}

TEST_F(NativeGameTest, ASecondCreateIsIgnored) {
    createToTitle();
    log_.clear();
    EXPECT_FALSE(game_.create(PETA_RESOURCES_DIR, data_.path(), "ja"));
    EXPECT_EQ(log_.lines(), std::vector<std::string>{"[native] create: ignored, the game runs already"});
    EXPECT_EQ(scene(), "SceneTitle");
}

TEST_F(NativeGameTest, AndroidKeyCodesReachTheBackKeyLayers) {
    createToTitle();
    struct Case {
        int androidKey;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {NativeGame::kAndroidKeyBack,
         {"[key BACK]", "[MessageBox] command: ExitAd (the activity has no jniShowMessageBox)"}},
        {NativeGame::kAndroidKeyMenu, {"[key MENU]"}},
        {24, {"[key else (24)]"}},  // volume up
        {29, {"[key else (29)]"}},  // A
        // Android's ENDCALL and POUND share their numbers with the engine's
        // back and menu keys: they go as the unknown key, not as those.
        {6, {"[key else (0)]"}},
        {18, {"[key else (0)]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.androidKey);
        log_.clear();
        game_.keyUp(c.androidKey);
        EXPECT_EQ(log_.lines(), c.logged);
    }
}

// A finger is down on START when the activity covers the game: the finger's
// end never reaches the view, so START must not fire when it comes anyway.
TEST_F(NativeGameTest, PauseAndTheMessageBoxTakeTheFingersBack) {
    createToTitle();
    const std::vector<NamedCall> takers = {
        {"pause", [](NativeGame& g) {
             g.pause();
             g.resume();
         }},
        {"message box answer", [](NativeGame& g) { g.messageBoxAnswer(0); }},
    };
    for (const NamedCall& c : takers) {
        SCOPED_TRACE(c.name);
        game_.touchDown(0, 320, 576);
        frames(1);
        c.call(game_);
        game_.touchUp(0, 320, 576);
        frames(60);
        EXPECT_EQ(scene(), "SceneTitle");
    }
    // Without either, the same touch starts the game.
    game_.touchDown(0, 320, 576);
    frames(1);
    game_.touchUp(0, 320, 576);
    frames(60);
    EXPECT_EQ(scene(), "SceneSaveList");
}

TEST_F(NativeGameTest, PauseAndResumeReachTheApplicationOncePerChange) {
    createToTitle();
    log_.clear();
    game_.pause();
    game_.pause();
    EXPECT_EQ(log_.startingWith("applicationDidEnterBackground:").size(), 1u);
    EXPECT_NE(game_.describe().find("\"animating\":false"), std::string::npos);
    game_.resume();
    game_.resume();
    EXPECT_EQ(log_.startingWith("applicationWillEnterForeground:").size(), 1u);
    EXPECT_NE(game_.describe().find("\"animating\":true"), std::string::npos);
}

}  // namespace
