// The menu bar shared by the menu screens, the ETC screen's buttons, the
// credits list, and the back key on these screens.
#include <gtest/gtest.h>

#include <list>

#include "HomeHarness.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "host/QuitQuestion.h"
#include "platform/AppPlatform.h"
#include "screens/Credits.h"
#include "screens/SceneCredit.h"
#include "screens/SceneEtc.h"
#include "screens/SceneHome.h"
#include "screens/SceneStgNormal.h"
#include "tests/platform/FakeBridge.h"
#include "widgets/ScrollBar.h"

namespace {

const char* const kButtonSound = "sound/strike1.m4a";

using SceneMaker = eng::Scene* (*)();

// screen is a function and not a finished scene, because the cases are built before any harness
// runs and a scene can only be made once the game is up. button is the text shown in the case's
// language, and leadsTo is the name that screenName() gives.
struct BarCase {
    const char* name;
    SceneMaker screen;
    const char* lang;
    const char* button;
    const char* leadsTo;
};

class MenuBar : public testing::TestWithParam<BarCase> {};

// One tap must play the button sound exactly once, so a button that fires twice fails here even if
// it reaches the right screen.
TEST_P(MenuBar, ButtonLeadsToItsScreen) {
    const BarCase& c = GetParam();
    HomeHarness h(c.lang);
    h.show(c.screen());
    h.tap(h.button(c.button));
    EXPECT_EQ(h.screenName(), c.leadsTo);
    EXPECT_EQ(h.played(kButtonSound), 1u);
}

// HOME, ETC and TITLE are each tried in both languages, spread over the different screens. The
// Japanese HOME and TITLE texts are in half-width katakana and have to be kept that way for the
// lookup by text.
INSTANTIATE_TEST_SUITE_P(
    Screens, MenuBar,
    testing::Values(BarCase{"EtcHome", &SceneEtc::createScene, "en", "HOME", "SceneHome"},
                    BarCase{"EtcTitle", &SceneEtc::createScene, "en", "TITLE", "SceneTitle"},
                    BarCase{"HomeEtc", &SceneHome::createScene, "en", "ETC", "SceneEtc"},
                    BarCase{"StageListEtc", &SceneStgNormal::createScene, "en", "ETC", "SceneEtc"},
                    BarCase{"CreditHome", &SceneCredit::createScene, "en", "HOME", "SceneHome"},
                    BarCase{"JapaneseHome", &SceneStgNormal::createScene, "ja", "ﾎｰﾑ", "SceneHome"},
                    BarCase{"JapaneseEtc", &SceneHome::createScene, "ja", "その他", "SceneEtc"},
                    BarCase{"JapaneseTitle", &SceneCredit::createScene, "ja", "ﾀｲﾄﾙ", "SceneTitle"}),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

// The fake bridge goes in after the screen is shown, so its list holds what the taps caused and
// nothing from building the screen.
TEST(EtcScreen, ButtonsCallThePlatform) {
    HomeHarness h;
    h.show(SceneEtc::createScene());
    FakeBridge bridge;
    h.usePlatform(&bridge);
    h.tap(h.button("SHARE"));
    h.tap(h.button("MORE APP"));
    h.tap(h.button("RATE"));
    // This comes before the checks because a failing ASSERT leaves the test at once, and
    // AppPlatform would then be left pointing at a bridge that no longer exists.
    h.restorePlatform();
    ASSERT_EQ(bridge.calls.size(), 3u);
    // rfind with position 0 is a starts-with test. Only the opening bracket and the null argument
    // are fixed, so the wording of the shared message can change freely.
    EXPECT_EQ(bridge.calls[0].rfind("openShareDialog(【", 0), 0u) << bridge.calls[0];
    EXPECT_NE(bridge.calls[0].find("|null)"), std::string::npos) << bridge.calls[0];
    EXPECT_EQ(bridge.calls[1], "jumpUrl(" + AppPlatform::getAllAppUrl() + ")");
    EXPECT_EQ(bridge.calls[2], "jumpUrl(" + AppPlatform::getReviewUrl() + ")");
    EXPECT_EQ(h.played(kButtonSound), 3u);
    EXPECT_EQ(h.screenName(), "SceneEtc");
}

// The bar object is there even when the list fits its view. It is hidden, not left out, so code
// that uses it need not expect a null pointer on this screen.
TEST(EtcScreen, ShortListHasNoScrollBar) {
    HomeHarness h;
    h.show(SceneEtc::createScene());
    auto* etc = dynamic_cast<SceneEtc*>(h.mainLayer());
    ASSERT_NE(etc, nullptr);
    ASSERT_NE(etc->m_pScrollBar, nullptr);
    EXPECT_FALSE(etc->m_pScrollBar->isVisible());
}

TEST(CreditScreen, ListsTheCreditsAndGoesBackToEtc) {
    HomeHarness h;
    h.show(SceneEtc::createScene());
    h.tap(h.button("CREDIT"));
    ASSERT_EQ(h.screenName(), "SceneCredit");
    auto* credit = dynamic_cast<SceneCredit*>(h.mainLayer());
    ASSERT_NE(credit, nullptr);

    // Exactly one content layer is expected; the checks below read its direct children in the
    // order they were added.
    std::vector<LayerCredit*> contents;
    HomeHarness::collect(credit, contents);
    ASSERT_EQ(contents.size(), 1u);
    std::list<std::string> expected;
    setCredit(expected);
    std::vector<eng::Label*> lines;
    for (eng::Node* child : contents[0]->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) lines.push_back(label);
    }
    // Three labels come on top of the credits. An empty one stands first, which is why the first
    // credit is at index 1, and the build line stands last; the third is only counted. A list of
    // 10 credits would give 13 labels.
    ASSERT_EQ(lines.size(), expected.size() + 3);
    EXPECT_EQ(lines.front()->getString(), "");
    EXPECT_EQ(lines[1]->getString(), expected.front());
    EXPECT_EQ(lines.back()->getString().rfind("build --- ", 0), 0u);
    // The y axis points up, so the earlier line has the larger y.
    EXPECT_GT(lines[0]->getPositionY(), lines[1]->getPositionY());

    // Longer than its view: the bar shows.
    auto* view = dynamic_cast<eng::ScrollView*>(contents[0]->getParent());
    ASSERT_NE(view, nullptr);
    // Guards the check on the bar: if the credits became short enough to fit, a visible bar would
    // no longer be the right thing to expect.
    ASSERT_GT(contents[0]->getContentSize().height, view->getViewSize().height);
    ASSERT_NE(credit->m_pScrollBar, nullptr);
    EXPECT_TRUE(credit->m_pScrollBar->isVisible());

    // The arrow goes one step back to the ETC screen, unlike the HOME button in the bar.
    h.tap(h.button("←"));
    EXPECT_EQ(h.screenName(), "SceneEtc");
}

TEST(MenuScreens, BackKeyRaisesTheExitCommandWhichAsksOnce) {
    HomeHarness h;
    h.show(SceneEtc::createScene());
    h.host().keyRelease(eng::KeyCode::Back);
    EXPECT_EQ(h.log().countContaining("[key BACK]"), 2u);  // the screen and its list
    // On the desktop the command asks first, and the list's second command
    // finds the question open.
    EXPECT_FALSE(h.host().quitRequested());
    EXPECT_TRUE(h.host().quitQuestion().isOpen());
    EXPECT_EQ(h.countLog("[QUIT] asking"), 1u);
}

}  // namespace
