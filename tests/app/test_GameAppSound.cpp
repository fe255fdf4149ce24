// The sound manager against the recording player: the effect table and its
// 100 ms repeat guard (on a clock the test steps), the music track, and the
// level steps of the two volume settings.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/scene/Director.h"
#include "engine/store/UserDefaults.h"
#include "app/GameShell.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// Drives GameApp's sound calls and reads the outcome in three places: the settings in m_dtmgr, the
// calls and state kept by the recording player, and the text stored under DT_MGR. The app takes
// its time from testClock, so time passes only when a test changes g_clockMs. Tests other than the
// first prepare through start(), which stores a settings text, loads it, forgets the calls made by
// loading and moves the clock on. The first runs the loading steps itself, because it checks what
// they leave behind.
uint32_t g_clockMs = 0;
uint32_t testClock() { return g_clockMs; }

const char* const kStrike = "sound/strike1.m4a";
const char* const kCursor = "sound/cursor7.m4a";
const char* const kPlayBgm = "sound/BGM/rave001.m4a";
const char* const kTitleBgm = "sound/BGM034-070512-nonbirimarutagoya.m4a";

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->getFileUtils()->setResourceRoot(PETA_RESOURCES_DIR);
        store_ = eng::UserDefaults::open("");
        app_ = std::make_unique<GameShell>(*store_, audio_);
        app_->m_fnSndClock = testClock;
        g_clockMs = 5000;
    }
    void TearDown() override {
        app_.reset();
        eng::Director::destroyInstance();
    }

    // datInit and sndLoad as at start-up, over the given settings text; the
    // clock then moves on by gapMs (by default well past the guard of the
    // load itself).
    void start(const std::string& settings = "", uint32_t gapMs = 1000) {
        // Has to be stored before datInit, which takes the settings from this text.
        store_->setStringForKey("DT_MGR", settings);
        app_->datInit();
        app_->sndLoad();
        // Leaves only the calls of the test itself to be counted. The player's volumes outlive the
        // clear, so tests can still read what loading set.
        audio_.clearCalls();
        // Loading stamps each effect with the current time, so without this step the first play
        // would fall inside the repeat guard.
        g_clockMs += gapMs;
    }
    DataMgr& settings() { return app_->m_dtmgr; }
    // The level as the app reports it: 0 while BGM_OFF is 1, whatever BGM_VOL holds. The upper
    // bound is checked on each read.
    unsigned long shownBgm() {
        unsigned long level = 0, max = 0;
        app_->sndBgmGet(level, max);
        EXPECT_EQ(max, 5u);
        return level;
    }
    unsigned long shownSnd() {
        unsigned long level = 0, max = 0;
        app_->sndSndGet(level, max);
        EXPECT_EQ(max, 5u);
        return level;
    }

    std::unique_ptr<eng::UserDefaults> store_;
    eng::RecordingAudioPlayer audio_;
    std::unique_ptr<GameShell> app_;
};

TEST_F(SoundTest, FirstStartDeclaresTheSettingsAndShowsLevelThree) {
    app_->datInit();
    const std::list<std::string> keys = {"SND_OFF", "SND_VOL", "BGM_OFF", "BGM_VOL",
                                         "LEVEL",   "LEVEL_PLAY", "TYPE", "ALLCLEA"};
    // Comparing lists checks the order as well, which is also the order of the lines in the stored
    // text.
    EXPECT_EQ(settings().keys(), keys);
    for (const std::string& key : keys) EXPECT_EQ(settings()[key.c_str()], "") << key;

    app_->sndLoad();
    EXPECT_EQ(settings()["SND_VOL"], "3");
    EXPECT_EQ(settings()["BGM_VOL"], "3");
    EXPECT_EQ(shownBgm(), 3u);
    EXPECT_EQ(shownSnd(), 3u);
    // The player's volume is the level divided by the maximum, here 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(audio_.getBackgroundMusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio_.getEffectsVolume(), 0.6f);
    EXPECT_EQ(store_->getStringForKey("DT_MGR"), "");  // stored with the next save only

    // The preloads are expected to be the first calls recorded, so index 24 below is the last of
    // the 25 effects; the assertion keeps that index in range.
    ASSERT_EQ(audio_.count("preloadEffect"), 25u);
    EXPECT_EQ(audio_.getCalls().front().name, "sound/cursor7.m4a");
    EXPECT_EQ(audio_.getCalls()[24].name, "sound/SoundLab/katana-hold1.m4a");
    EXPECT_EQ(app_->m_mapSnd.size(), 25u);
    EXPECT_EQ(app_->m_mapSnd[kStrike].lTime, 5000u);
}

TEST_F(SoundTest, StoredLevelsAreAppliedAtLoad) {
    // Music is off here but has level 1: the player still gets 1 / 5 = 0.2, while the reported
    // level is 0.
    start("SND_VOL\t5\nBGM_VOL\t1\nBGM_OFF\t1\n");
    EXPECT_FLOAT_EQ(audio_.getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio_.getBackgroundMusicVolume(), 0.2f);
    EXPECT_EQ(shownBgm(), 0u);
    EXPECT_EQ(shownSnd(), 5u);
}

// A refused play must not restart the guard. In the second case strike plays at 0, is refused at
// 50 and plays at 120; counted from the refusal, only 70 ms would have passed and it would be
// refused again. Cursor plays at 20 because each effect has its own time.
TEST_F(SoundTest, AnEffectRepeatsOnlyAfterMoreThan99Ms) {
    struct Step {
        // Counted from the step before, not from the start of the case, and added before the play
        // call.
        uint32_t advanceMs;
        const char* file;
        bool plays;
    };
    struct Case {
        const char* what;
        // Loading at 0xFFFFFFF0 with a gap of 1000 puts the first step at 984, past the wrap. An
        // unsigned 32-bit difference still gives 1000 ms, whereas comparing the two times directly
        // would take the load to lie in the future.
        uint32_t loadMs;  // the clock when the table is loaded
        // With a gap of 40 the steps fall 40, 99 and 100 ms after loading, and only the last one
        // plays.
        uint32_t gapMs;   // from loading to the first step
        std::vector<Step> steps;
    } cases[] = {
        {"50 ms apart plays once", 5000, 1000, {{0, kStrike, true}, {50, kStrike, false}}},
        {"another effect in between plays",
         5000,
         1000,
         {{0, kStrike, true}, {20, kCursor, true}, {30, kStrike, false}, {70, kStrike, true}}},
        {"99 ms is too soon, 100 ms is not",
         5000,
         1000,
         {{0, kStrike, true}, {99, kStrike, false}, {1, kStrike, true}}},
        {"the clock wrapping around",
         0xFFFFFFF0u,
         1000,
         {{0, kStrike, true}, {0x20, kStrike, false}, {0x60, kStrike, true}}},
        {"too soon after loading", 5000, 40, {{0, kStrike, false}, {59, kStrike, false}, {1, kStrike, true}}},
        {"outside the table or null", 5000, 1000, {{0, "sound/nothing.m4a", false}, {0, nullptr, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before start(), whose sndLoad stamps the table from this clock. Clearing the table
        // drops the times and ids of the case before.
        g_clockMs = c.loadMs;
        app_->m_mapSnd.clear();
        start("", c.gapMs);
        for (const Step& step : c.steps) {
            g_clockMs += step.advanceMs;
            const size_t before = audio_.count("playEffect");
            app_->sndPlaySnd(step.file);
            EXPECT_EQ(audio_.count("playEffect") - before, step.plays ? 1u : 0u) << (step.file ? step.file : "null");
        }
    }
}

TEST_F(SoundTest, EffectsOffPlaysAndStopsNothing) {
    start();
    app_->sndPlaySnd(kStrike);
    const unsigned id = app_->m_mapSnd[kStrike].lId;
    ASSERT_NE(id, 0u);

    settings()["SND_OFF"] = "1";
    // Well past the repeat guard, so the silence that follows can only come from SND_OFF.
    g_clockMs += 500;
    app_->sndPlaySnd(kStrike);
    // While effects are off a stop does not reach the player and keeps the id, so the same sound
    // can still be stopped once they are on again.
    app_->sndStopSnd(kStrike);
    EXPECT_EQ(audio_.count("playEffect"), 1u);
    EXPECT_EQ(audio_.count("stopEffect"), 0u);
    EXPECT_EQ(app_->m_mapSnd[kStrike].lId, id);

    settings()["SND_OFF"] = "0";
    app_->sndStopSnd(kStrike);
    ASSERT_EQ(audio_.count("stopEffect"), 1u);
    EXPECT_EQ(audio_.getCalls().back().id, id);
    // A stopped effect gives up its id; 0 stands for none.
    EXPECT_EQ(app_->m_mapSnd[kStrike].lId, 0u);
}

TEST_F(SoundTest, LevelSteps) {
    enum Op { bgmUp, bgmDn, sndUp, sndDn };
    // One step from the stored pair vol and off to the pair after it. Down from 1 keeps the level
    // at 1 and sets off, so the level is never stored as 0. When already off, up only clears off
    // (4 stays 4), while down clears it and lowers the level as well (4 becomes 3). Levels out of
    // range are brought to 5 first: 9 steps down to 4, and -1 steps up to 5.
    struct Case {
        const char* what;
        const char* volKey;
        const char* offKey;
        std::string vol, off;
        Op op;
        std::string volAfter, offAfter;
        unsigned long shown;
        // Follows the stored level even when off: after stepping down from 1 the reported level is
        // 0 but the player stays at 0.2.
        float volume;
    } cases[] = {
        {"effects at 1, one down is off", "SND_VOL", "SND_OFF", "1", "", sndDn, "1", "1", 0, 0.2f},
        {"effects off, one up is back at 1", "SND_VOL", "SND_OFF", "1", "1", sndUp, "1", "0", 1, 0.2f},
        {"effects up", "SND_VOL", "SND_OFF", "3", "0", sndUp, "4", "0", 4, 0.8f},
        {"effects down", "SND_VOL", "SND_OFF", "3", "", sndDn, "2", "0", 2, 0.4f},
        {"music at 5 stays 5", "BGM_VOL", "BGM_OFF", "5", "", bgmUp, "5", "0", 5, 1.0f},
        {"music up", "BGM_VOL", "BGM_OFF", "2", "0", bgmUp, "3", "0", 3, 0.6f},
        {"music at 1, one down is off", "BGM_VOL", "BGM_OFF", "1", "0", bgmDn, "1", "1", 0, 0.2f},
        {"music off, down lowers the stored level", "BGM_VOL", "BGM_OFF", "4", "1", bgmDn, "3", "0", 3, 0.6f},
        {"music off, up switches on only", "BGM_VOL", "BGM_OFF", "4", "1", bgmUp, "4", "0", 4, 0.8f},
        {"a damaged level never wraps to 0", "BGM_VOL", "BGM_OFF", "-1", "", bgmUp, "5", "0", 5, 1.0f},
        {"a level above 5 steps down from 5", "SND_VOL", "SND_OFF", "9", "", sndDn, "4", "0", 4, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(std::string(c.volKey) + "\t" + c.vol + "\n" + c.offKey + "\t" + c.off + "\n");
        switch (c.op) {
        case bgmUp: app_->sndBgmUp(); break;
        case bgmDn: app_->sndBgmDn(); break;
        case sndUp: app_->sndSndUp(); break;
        case sndDn: app_->sndSndDn(); break;
        }
        EXPECT_EQ(settings()[c.volKey], c.volAfter);
        EXPECT_EQ(settings()[c.offKey], c.offAfter);
        const bool music = c.op == bgmUp || c.op == bgmDn;
        EXPECT_EQ(music ? shownBgm() : shownSnd(), c.shown);
        EXPECT_FLOAT_EQ(music ? audio_.getBackgroundMusicVolume() : audio_.getEffectsVolume(), c.volume);
        // Saved at once, with both keys as they are now.
        const std::string text = store_->getStringForKey("DT_MGR");
        // The tab and the newline around the value make it match as a whole, so 1 is not found in
        // a longer number.
        EXPECT_NE(text.find(std::string(c.volKey) + "\t" + c.volAfter + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string(c.offKey) + "\t" + c.offAfter + "\n"), std::string::npos) << text;
    }
}

TEST_F(SoundTest, MusicPlaysRestartsOnlyWhenAsked) {
    start();
    app_->sndPlayBGM(kTitleBgm, false);
    EXPECT_EQ(audio_.count("preloadBackgroundMusic", kTitleBgm), 1u);
    EXPECT_EQ(audio_.count("playBackgroundMusic", kTitleBgm), 1u);
    EXPECT_TRUE(app_->m_bBgmPlay);

    // Asking for the current track without a restart changes nothing. With a restart it plays
    // again but is not preloaded a second time.
    app_->sndPlayBGM(kTitleBgm, false);
    EXPECT_EQ(audio_.count("playBackgroundMusic"), 1u);
    app_->sndPlayBGM(kTitleBgm, true);
    EXPECT_EQ(audio_.count("playBackgroundMusic", kTitleBgm), 2u);
    EXPECT_EQ(audio_.count("preloadBackgroundMusic"), 1u);

    // A different track replaces the current one even though no restart is asked for.
    app_->sndPlayBGM(kPlayBgm, false);
    EXPECT_EQ(app_->m_ssBgm, kPlayBgm);
    EXPECT_EQ(audio_.getMusicName(), kPlayBgm);

    app_->sndStopBGM();
    EXPECT_FALSE(app_->m_bBgmPlay);
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
}

TEST_F(SoundTest, MusicOffChoosesTheTrackButPlaysNothing) {
    start("BGM_OFF\t1\n");
    // The name is remembered although nothing plays; it is how the step up below knows which track
    // to start.
    app_->sndPlayBGM(kTitleBgm, false);
    EXPECT_EQ(app_->m_ssBgm, kTitleBgm);
    EXPECT_EQ(audio_.count("playBackgroundMusic"), 0u);
    EXPECT_FALSE(app_->m_bBgmPlay);

    // Switching on starts the track that was never started.
    app_->sndBgmUp();
    EXPECT_EQ(audio_.count("playBackgroundMusic", kTitleBgm), 1u);
    EXPECT_TRUE(app_->m_bBgmPlay);
}

TEST_F(SoundTest, PauseAndResumeFollowTheSettings) {
    LogCapture log;
    // Level 1 lets a single step down switch the music off.
    start("BGM_VOL\t1\n");
    app_->sndPlayBGM(kPlayBgm, false);

    app_->sndBgmDn();  // level 1 down: off, so the music pauses
    EXPECT_EQ(settings()["BGM_OFF"], "1");
    EXPECT_TRUE(app_->m_bBgmPause);
    EXPECT_FALSE(audio_.isBackgroundMusicPlaying());
    EXPECT_EQ(log.countContaining("SAE:PAUSE"), 1u);

    app_->sndResumeBGM();  // still off: stays paused
    EXPECT_TRUE(app_->m_bBgmPause);

    app_->sndBgmUp();
    EXPECT_FALSE(app_->m_bBgmPause);
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());
    EXPECT_EQ(log.countContaining("SAE:RESUME"), 1u);
    EXPECT_EQ(audio_.count("playBackgroundMusic"), 1u);  // resumed, not restarted

    // The pause screen pauses the music; raising the effect level there
    // brings it back, lowering it does not.
    app_->sndPauseBGM();
    app_->sndPauseBGM();  // nothing playing: no second pause
    // One pause came from switching the music off and one from the first of the two calls above.
    EXPECT_EQ(log.countContaining("SAE:PAUSE"), 2u);
    app_->sndSndDn();
    EXPECT_TRUE(app_->m_bBgmPause);
    app_->sndSndUp();
    EXPECT_FALSE(app_->m_bBgmPause);
    EXPECT_TRUE(audio_.isBackgroundMusicPlaying());
}

}  // namespace
