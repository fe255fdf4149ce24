// The title screen: its texts in both languages, the music, the text buttons
// (review page, more apps, share), START into the save list, the settings
// popup, which hides every title button until it is closed, and the glyphs
// of every text of the title, save-slot and volume screens.
#include <gtest/gtest.h>

#include "ScreenHarness.h"
#include "engine/scene/Menu.h"
#include "engine/ui/ControlButton.h"
#include "gameplay/ScenePause.h"
#include "host/QuitQuestion.h"
#include "screens/SceneSaveDel.h"
#include "screens/SceneSaveList.h"
#include "screens/SceneSetting.h"
#include "screens/SceneTitle.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/Chara.h"
#include "widgets/ScreenParts.h"

namespace {

const char* const kClick = "sound/strike1.m4a";
const char* const kTitleTune = "sound/BGM034-070512-nonbirimarutagoya.m4a";

// Puts a new title on screen and returns its main layer, or null when that layer is of another
// class, so tests that use the pointer assert on it first.
SceneTitle* showTitle(ScreenHarness& h) {
    h.show(SceneTitle::createScene());
    return dynamic_cast<SceneTitle*>(h.mainLayer());
}

struct LanguageCase {
    const char* lang;
    // Looked up under the title's button layer only, while the absent texts are looked up under
    // the whole title, so a text of the other language is caught wherever it sits.
    std::vector<std::string> shown;
    std::vector<std::string> absent;
};

}  // namespace

TEST(TitleScreen, TextsFollowTheDeviceLanguage) {
    const LanguageCase cases[] = {
        {"en", {"Peta's\r\nRelay", "MORE APPS", "SHARE", "START", "SETTING"}, {"ペタくんの", "岩盤リレー"}},
        {"ja", {"ペタくんの", "岩盤リレー", "他のアプリ", "シェア", "スタート", "設定"}, {"START", "SHARE"}},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.lang);
        // The language is fixed when the harness is built, so each case needs a harness of its
        // own.
        ScreenHarness h(c.lang);
        SceneTitle* title = showTitle(h);
        ASSERT_NE(title, nullptr);
        for (const std::string& text : c.shown) EXPECT_TRUE(h.hasLabel(title->getButtonLayer(), text)) << text;
        for (const std::string& text : c.absent) EXPECT_FALSE(h.hasLabel(title, text)) << text;
    }
}

TEST(TitleScreen, PlaysItsTuneWithoutRestartingItAndTheHeroSteps) {
    ScreenHarness h;
    SceneTitle* title = showTitle(h);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(h.audio().getMusicName(), kTitleTune);
    EXPECT_TRUE(h.audio().isBackgroundMusicPlaying());
    showTitle(h);  // back on the title with its tune still current
    // The count covers both visits: a second title that started the tune again would make it 2.
    EXPECT_EQ(h.audio().count("playBackgroundMusic"), 1u);

    // The search starts from the current main layer because title still points into the scene that
    // the second showTitle replaced.
    CharaYB* hero = ScreenHarness::find<CharaYB>(h.mainLayer());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getNumberOfRunningActions(), 1u);
}

TEST(TitleScreen, TextButtonsOpenTheStorePagesAndTheShareSheet) {
    struct Case {
        const char* text;
        // Parts of log text, each of which must be counted once after a single tap.
        std::vector<std::string> logged;
        size_t clicks;
    };
    const Case cases[] = {
        {"Peta's\r\nRelay", {"[URL]", "&hl=en"}, 1},
        {"MORE APPS", {"[MORE APP]", "[URL]", "q=pub:"}, 0},
        {"SHARE", {"[SHARE] text:"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh harness starts the counts anew. The first two cases both log "[URL]", so with a
        // shared log the second would count 2.
        ScreenHarness h;
        SceneTitle* title = showTitle(h);
        ASSERT_NE(title, nullptr);
        eng::ControlButton* button = ScreenHarness::findTextButton(title, c.text);
        ASSERT_NE(button, nullptr);
        h.tapNode(button);
        for (const std::string& part : c.logged) EXPECT_EQ(h.log().countContaining(part), 1u) << part;
        EXPECT_EQ(h.played(kClick), c.clicks);
        // None of these three buttons leaves the title, so no fade may have begun.
        EXPECT_FALSE(h.fading());
    }
}

TEST(TitleScreen, StartLeadsToTheSaveList) {
    ScreenHarness h;
    SceneTitle* title = showTitle(h);
    ASSERT_NE(title, nullptr);
    h.tapNode(ScreenHarness::findButton(title, "START"));
    // The tap runs no frames, so the fade must have been started by the button's own callback. The
    // save list is checked only after passFade has let the fade finish.
    EXPECT_TRUE(h.fading());
    EXPECT_EQ(h.played(kClick), 1u);
    h.passFade();
    EXPECT_EQ(h.screenName(), "SceneSaveList");
}

TEST(TitleScreen, SettingPopupHidesEveryTitleButtonUntilItCloses) {
    ScreenHarness h;
    SceneTitle* title = showTitle(h);
    ASSERT_NE(title, nullptr);
    // Both buttons are fetched before the popup opens and tapped again later: the title stays the
    // same object throughout, and its buttons are hidden, not rebuilt.
    eng::MenuItem* start = ScreenHarness::findButton(title, "START");
    eng::ControlButton* review = ScreenHarness::findTextButton(title, "Peta's\r\nRelay");
    h.tapNode(ScreenHarness::findButton(title, "SETTING"));
    EXPECT_EQ(h.played(kClick), 1u);

    SceneSetting* setting = ScreenHarness::find<SceneSetting>(title);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->getParent(), title);
    EXPECT_EQ(setting->getLocalZOrder(), 15);
    EXPECT_FALSE(title->getButtonLayer()->isVisible());
    EXPECT_EQ(h.log().countContaining("[AD] show banner"), 1u);

    h.tapNode(start);  // hidden: nothing happens
    h.tapNode(review);
    // Either button would leave a trace if it still reacted: START a running fade, the review
    // button a "[URL]" entry.
    EXPECT_FALSE(h.fading());
    EXPECT_EQ(h.log().countContaining("[URL]"), 0u);

    // Counted just before closing, because the same entry may already have been logged earlier;
    // closing must add exactly one.
    const size_t hides = h.log().countContaining("[AD] hide icons");
    h.tapNode(ScreenHarness::findButton(setting, "←"));  // the close button comes first
    h.frames(1);
    EXPECT_EQ(ScreenHarness::find<SceneSetting>(title), nullptr);
    EXPECT_TRUE(title->getButtonLayer()->isVisible());
    EXPECT_EQ(h.log().countContaining("[AD] hide icons"), hides + 1);
    // One click for opening the popup and one for closing it; the two taps on hidden buttons added
    // none.
    EXPECT_EQ(h.played(kClick), 2u);

    // The START button that ignored its tap under the popup must work again now that the button
    // layer is visible.
    h.tapNode(start);
    h.passFade();
    EXPECT_EQ(h.screenName(), "SceneSaveList");
}

TEST(TitleScreen, ClosingBackToAGoneTitleDoesNothing) {
    ScreenHarness h;
    ASSERT_NE(showTitle(h), nullptr);
    EXPECT_EQ(g_pSceneTitle, h.mainLayer());
    // An empty scene takes the title's place, after which the global pointer must have been
    // cleared and not left pointing at the old layer.
    h.show(eng::Scene::create());
    h.frames(1);
    EXPECT_EQ(g_pSceneTitle, nullptr);
    // No expectation follows: the test passes when this call returns without touching a title.
    backToSceneTitle();  // a popup outliving its title finds nothing to show
}

TEST(TitleScreen, BackKeyRaisesTheExitCommandOnceAndNotOnTheSaveList) {
    ScreenHarness h;
    ASSERT_NE(showTitle(h), nullptr);
    h.host().keyRelease(eng::KeyCode::Back);
    EXPECT_EQ(h.log().countContaining("[key BACK]"), 1u);
    // The desktop asks first; the question takes every touch until answered.
    ASSERT_TRUE(h.host().quitQuestion().isOpen());
    h.host().quitQuestion().cancel();

    h.tapNode(ScreenHarness::findButton(h.mainLayer(), "START"));
    h.passFade();
    ASSERT_EQ(h.screenName(), "SceneSaveList");
    h.host().keyRelease(eng::KeyCode::Back);
    EXPECT_EQ(h.log().countContaining("[key BACK]"), 1u);
    EXPECT_FALSE(h.host().quitQuestion().isOpen());
}

TEST(TitleScreen, EveryTextOfTheseScreensIsInTheFont) {
    for (const char* lang : {"en", "ja"}) {
        SCOPED_TRACE(lang);
        ScreenHarness h(lang);
        // Puts slot 0 in use, so the save list also draws the coin and date texts of a used row
        // beside its empty ones.
        savChoose(0);
        savCommit();
        h.show(SceneTitle::createScene());
        h.tapNode(ScreenHarness::findButton(h.mainLayer(), scrText("設定", "SETTING")));
        h.show(SceneSaveList::createScene());
        h.show(SceneSaveDel::createScene());
        // The pause screen is placed in a bare scene, which shows its texts without starting a
        // stage.
        eng::Scene* paused = eng::Scene::create();
        paused->addChild(ScenePause::create());
        h.show(paused);
        // The log collects entries from all the screens shown above, so one check at the end
        // covers them together for this language.
        EXPECT_EQ(h.log().countContaining("has no glyph"), 0u);
        EXPECT_EQ(h.log().countContaining("not found"), 0u);
    }
}
