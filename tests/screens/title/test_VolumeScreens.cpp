// The settings popup and the pause screen: the level bars and their arrows
// (each step saved at once), the pause screen opened by the pause button and
// by going to the background, and its back, retry and home buttons.
#include <gtest/gtest.h>

#include "ScreenHarness.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "gameplay/SceneGame.h"
#include "gameplay/ScenePause.h"
#include "gameplay/StageCatalogue.h"
#include "screens/SceneSetting.h"
#include "screens/SceneTitle.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/ScreenParts.h"

namespace {

const char* const kClick = "sound/strike1.m4a";
const eng::Vec2 kPauseButton(576, 160);

// The buttons of a volume screen in the order they were added: close, music
// down, music up, effects down, effects up (then retry and home on the pause
// screen).
enum VolumeButton { kClose, kBgmDn, kBgmUp, kSndDn, kSndUp, kRetry, kHome };

void collectItems(eng::Node* node, std::vector<eng::MenuItem*>& out) {
    for (eng::Node* child : node->getChildren()) {
        if (auto* item = dynamic_cast<eng::MenuItem*>(child)) out.push_back(item);
        collectItems(child, out);
    }
}

std::vector<eng::MenuItem*> buttonsOf(eng::Node* screen) {
    std::vector<eng::MenuItem*> items;
    collectItems(screen, items);
    return items;
}

SceneSetting* openSetting(ScreenHarness& h) {
    h.show(SceneTitle::createScene());
    h.tapNode(ScreenHarness::findButton(h.mainLayer(), scrText("設定", "SETTING")));
    return ScreenHarness::find<SceneSetting>(h.mainLayer());
}

// Stage n of the catalogue running, slot 0 chosen.
SceneGame* startStage(ScreenHarness& h, int n) {
    savChoose(0);
    h.app().m_stgType = 1;
    changeSceneGame(n);
    h.passFade();
    return dynamic_cast<SceneGame*>(h.mainLayer());
}

}  // namespace

TEST(SettingScreen, ArrowsStepTheLevelsShowThemAndSaveAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> before;
        VolumeButton button;
        const char* bgmBar;
        const char* sndBar;
        std::vector<std::pair<const char*, const char*>> stored;
        size_t clicks;
    };
    const Case cases[] = {
        {"effects off from 1, silently", {{"SND_VOL", "1"}}, kSndDn, "***--", "-----",
         {{"SND_OFF", "1"}, {"SND_VOL", "1"}}, 0},
        {"effects back on at 1", {{"SND_VOL", "1"}, {"SND_OFF", "1"}}, kSndUp, "***--", "*----",
         {{"SND_OFF", "0"}, {"SND_VOL", "1"}}, 1},
        {"music up stays at 5", {{"BGM_VOL", "5"}}, kBgmUp, "*****", "***--", {{"BGM_VOL", "5"}, {"BGM_OFF", "0"}}, 1},
        {"music down from 3", {}, kBgmDn, "**---", "***--", {{"BGM_VOL", "2"}, {"BGM_OFF", "0"}}, 1},
        {"effects up from 3", {}, kSndUp, "***--", "****-", {{"SND_VOL", "4"}, {"SND_OFF", "0"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        for (const auto& kv : c.before) h.app().m_dtmgr[kv.first] = kv.second;
        SceneSetting* setting = openSetting(h);
        ASSERT_NE(setting, nullptr);
        const size_t clicks = h.played(kClick);
        std::vector<eng::MenuItem*> buttons = buttonsOf(setting);
        ASSERT_EQ(buttons.size(), 5u);
        h.tapNode(buttons[c.button]);
        EXPECT_EQ(setting->m_pLblBgm->getString(), c.bgmBar);
        EXPECT_EQ(setting->m_pLblSnd->getString(), c.sndBar);
        for (const auto& kv : c.stored) EXPECT_EQ(h.storedSetting(kv.first), kv.second) << kv.first;
        EXPECT_EQ(h.played(kClick) - clicks, c.clicks);
    }
}

TEST(SettingScreen, OpensWithTheStoredLevels) {
    ScreenHarness h("ja");
    h.app().m_dtmgr["BGM_OFF"] = "1";
    SceneSetting* setting = openSetting(h);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->m_pLblBgm->getString(), "-----");
    EXPECT_EQ(setting->m_pLblSnd->getString(), "***--") << "nothing stored: level 3";
    EXPECT_TRUE(ScreenHarness::hasLabel(setting, "設定"));
    EXPECT_TRUE(ScreenHarness::hasLabel(setting, "サウンド"));
}

TEST(PauseScreen, PauseButtonOpensItAndBackResumesThePlay) {
    ScreenHarness h;
    SceneGame* game = startStage(h, 1);
    ASSERT_NE(game, nullptr);
    h.tapAt(kPauseButton.x, kPauseButton.y);
    ASSERT_TRUE(game->m_bPause);
    ScenePause* pause = ScreenHarness::find<ScenePause>(game);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getLocalZOrder(), 15);
    for (const char* text : {"GAME PAUSED", "BGM", "SOUND", "[RETRY]", "[BACK TO HOME]"}) {
        EXPECT_TRUE(ScreenHarness::hasLabel(pause, text)) << text;
    }
    EXPECT_EQ(pause->m_pLblBgm->getString(), "***--");
    EXPECT_FALSE(h.audio().isBackgroundMusicPlaying());

    // A music step brings the music back in line with its setting at once,
    // although the game stays paused.
    h.tapNode(buttonsOf(pause)[kBgmUp]);
    EXPECT_EQ(pause->m_pLblBgm->getString(), "****-");
    EXPECT_TRUE(h.audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(game->m_bPause);

    const size_t clicks = h.played(kClick);
    h.tapNode(buttonsOf(pause)[kClose]);
    EXPECT_FALSE(game->m_bPause);
    EXPECT_EQ(ScreenHarness::find<ScenePause>(game), nullptr);
    EXPECT_TRUE(game->m_pLayerBtn->isVisible());
    EXPECT_EQ(h.played(kClick), clicks + 1);

    // The game goes on: the hero takes a step again.
    game->m_lKey = 1;
    h.frames(1);
    game->m_lKey = 0;
    EXPECT_TRUE(game->isStepRunning());
}

TEST(PauseScreen, GoingToTheBackgroundDuringPlayOpensItAndItStaysOpen) {
    ScreenHarness h;
    SceneGame* game = startStage(h, 1);
    ASSERT_NE(game, nullptr);
    h.host().enterBackground();
    h.host().enterForeground();
    h.frames(30);
    EXPECT_TRUE(game->m_bPause);
    ASSERT_NE(ScreenHarness::find<ScenePause>(game), nullptr);
    h.host().enterBackground();  // already paused: no second screen
    h.host().enterForeground();
    size_t screens = 0;
    for (eng::Node* child : game->getChildren()) screens += dynamic_cast<ScenePause*>(child) ? 1 : 0;
    EXPECT_EQ(screens, 1u);
}

TEST(PauseScreen, RetryStartsTheCurrentStageAfresh) {
    struct Case {
        int32_t type;
        const char* screen;
    };
    // A normal stage comes back as the same stage class; a card stage as a
    // new card stage.
    for (const Case& c : {Case{1, nullptr}, Case{2, "SceneGameJs"}}) {
        SCOPED_TRACE(c.type);
        ScreenHarness h;
        SceneGame* game = startStage(h, 3);
        ASSERT_NE(game, nullptr);
        const std::string stageClass = game->getClassName();
        game->m_lLife = 2;
        h.app().m_stgType = c.type;
        h.tapAt(kPauseButton.x, kPauseButton.y);
        ScenePause* pause = ScreenHarness::find<ScenePause>(game);
        ASSERT_NE(pause, nullptr);
        h.tapNode(buttonsOf(pause)[kRetry]);
        EXPECT_TRUE(h.fading());
        h.passFade();
        EXPECT_EQ(h.screenName(), c.screen ? std::string(c.screen) : stageClass);
        if (c.type == 1) {
            auto* fresh = dynamic_cast<SceneGame*>(h.mainLayer());
            ASSERT_NE(fresh, nullptr);
            EXPECT_EQ(h.app().m_stgNo, 3);
            EXPECT_EQ(fresh->m_lLife, 5);
            EXPECT_FALSE(fresh->m_bPause);
            EXPECT_EQ(ScreenHarness::find<ScenePause>(fresh), nullptr);
        }
    }
}

TEST(PauseScreen, HomeLeavesAtOnceAndSavesNothing) {
    ScreenHarness h;
    // Today's login bonus is already recorded, so the home screen has
    // nothing of its own to save either.
    savChoose(0);
    h.app().m_dtSav["LOGINBONUS"] = ScreenHarness::kDate;
    h.app().m_dtSav.save();
    SceneGame* game = startStage(h, 1);
    ASSERT_NE(game, nullptr);
    const std::string stored = h.stored("SAV_000");
    h.app().m_dtSav["COIN"] = "77";
    h.tapAt(kPauseButton.x, kPauseButton.y);
    ScenePause* pause = ScreenHarness::find<ScenePause>(game);
    ASSERT_NE(pause, nullptr);
    h.tapNode(buttonsOf(pause)[kHome]);
    EXPECT_FALSE(h.fading());
    EXPECT_EQ(h.screenName(), "SceneHome");
    EXPECT_EQ(h.app().m_pSceneGame, nullptr);
    h.frames(2);
    EXPECT_EQ(h.stored("SAV_000"), stored);
    EXPECT_EQ(h.app().m_dtSav["COIN"], "77") << "kept in memory until the next save";
}
