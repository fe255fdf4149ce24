// The normal stage list from the slot store: which stages are locked, new
// or cleared, where they sit, and what tapping them does. Also the home
// screen's two stage buttons that lead here and to the card stages.
#include <gtest/gtest.h>

#include <map>

#include "HomeHarness.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "screens/SceneHome.h"
#include "screens/SceneStgNormal.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"

namespace {

// The two sounds tell a refused tap from an accepted one, so the tests below count them
// separately.
const char* const kLockSound = "sound/PocketSound/key3.m4a";
const char* const kButtonSound = "sound/strike1.m4a";

TEST(StgNormalState, FromTheTwoClearCounts) {
    EXPECT_EQ(stgNormalState(0, 0), StgNormalState::Locked);
    EXPECT_EQ(stgNormalState(1, 0), StgNormalState::New);
    EXPECT_EQ(stgNormalState(3, 0), StgNormalState::New);
    EXPECT_EQ(stgNormalState(0, 1), StgNormalState::Cleared);
    EXPECT_EQ(stgNormalState(2, 5), StgNormalState::Cleared);
    // Only a count of 0 is no clear, as the stage's set-up reads it: a
    // damaged negative count opens the next stage and shows as cleared.
    EXPECT_EQ(stgNormalState(-1, 0), StgNormalState::New);
    EXPECT_EQ(stgNormalState(0, -3), StgNormalState::Cleared);
    EXPECT_EQ(stgNormalState(0, -1), StgNormalState::Cleared);
}

// Gives null unless there is exactly one list, so a doubled list fails as surely as a missing one.
LayerStgNormal* listContent(HomeHarness& h) {
    std::vector<LayerStgNormal*> found;
    HomeHarness::collect(h.mainLayer(), found);
    return found.size() == 1 ? found.front() : nullptr;
}

// The 14 stage buttons in stage order (the order they were added).
std::vector<eng::MenuItem*> stageButtons(LayerStgNormal* content) {
    std::vector<eng::MenuItem*> items;
    // Callers rely on this order: stage n is at index n - 1.
    HomeHarness::collect(content, items);
    return items;
}

// 'L' locked, 'N' new, 'C' cleared, as the list shows them: the text, the
// padlock on the button and the badge under its centre.
std::string shownStates(LayerStgNormal* content) {
    // Padlocks and badges are children of the list beside the buttons, not inside them, so a mark
    // can be tied to its button by position alone.
    std::vector<eng::Sprite*> sprites;
    for (eng::Node* child : content->getChildren()) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) sprites.push_back(sprite);
    }
    // Positions are compared with a small tolerance because they are computed in floats.
    const auto markAt = [&](const char* frame, const eng::Vec2& pos) {
        for (eng::Sprite* s : sprites) {
            if (s->getSpriteFrameName() == frame && s->getPosition().distance(pos) < 0.01f) return true;
        }
        return false;
    };
    std::string states;
    int n = 1;
    for (eng::MenuItem* item : stageButtons(content)) {
        const std::string text = HomeHarness::itemText(*item);
        const eng::Vec2 c = item->getPosition();
        const bool lock = markAt("etc/lock.png", c);
        // The badge sits 25 points below the button's centre, whereas the padlock is right on it.
        const bool badge = markAt("etc/new.png", eng::Vec2(c.x, c.y - 25.0f));
        // A state is accepted only when text, padlock and badge all agree. A padlock with a number
        // still on the button, or a button with the wrong tag, falls through to '?' and so can
        // never match an expected string.
        if (text.empty() && lock && !badge) {
            states += 'L';
        } else if (text == std::to_string(n) && item->getTag() == n && !lock) {
            states += badge ? 'N' : 'C';
        } else {
            states += '?';
        }
        ++n;
    }
    return states;
}

// A stage missing from counts has no stored value at all, which is different from a stored "0".
// states has one letter for each stage, in order.
struct ListCase {
    const char* name;
    std::map<int, const char*> counts;  // stage number -> stored clear count
    const char* states;                 // stages 1 … 14
};

class StageList : public testing::TestWithParam<ListCase> {};

// The counts are set before the scene is created, since the list is expected to show them as soon
// as it appears.
TEST_P(StageList, ShowsTheStatesOfTheSlot) {
    const ListCase& c = GetParam();
    HomeHarness h;
    for (const auto& [stage, count] : c.counts) h.setValue(savGetKeyStr(stage, "C"), count);
    h.show(SceneStgNormal::createScene());
    LayerStgNormal* content = listContent(h);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(shownStates(content), c.states);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, StageList,
    testing::Values(ListCase{"NewSlot", {}, "NLLLLLLLLLLLLL"},
                    ListCase{"FirstCleared", {{1, "1"}}, "CNLLLLLLLLLLLL"},
                    ListCase{"OnlyStageFive", {{5, "2"}}, "NLLLCNLLLLLLLL"},
                    ListCase{"BadAndNegativeCounts", {{1, "x"}, {2, "-4"}, {3, "7"}}, "NCCNLLLLLLLLLL"},
                    ListCase{"NegativeCountsAreClears", {{1, "-1"}, {2, "-2"}}, "CCNLLLLLLLLLLL"},
                    ListCase{"AllCleared",
                             {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "1"},
                              {8, "1"}, {9, "1"}, {10, "1"}, {11, "1"}, {12, "1"}, {13, "1"}, {14, "3"}},
                             "CCCCCCCCCCCCCC"}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// With four to a row, the 14 stages fill rows starting at 1, 5, 9 and 13, and stage 14 ends up in
// the second column.
TEST(StageList, FourToARowAndStartsAtTheTop) {
    HomeHarness h;
    h.show(SceneStgNormal::createScene());
    LayerStgNormal* content = listContent(h);
    ASSERT_NE(content, nullptr);
    const std::vector<eng::MenuItem*> items = stageButtons(content);
    ASSERT_EQ(items.size(), 14u);
    // Takes a stage number, counted from 1, so the checks below read as stages and not as indices.
    const auto pos = [&](int n) { return items[n - 1]->getPosition(); };
    for (int n : {5, 9, 13}) {
        EXPECT_FLOAT_EQ(pos(n).x, pos(1).x) << n;
        EXPECT_LT(pos(n).y, pos(n - 4).y) << n;
    }
    EXPECT_FLOAT_EQ(pos(14).x, pos(2).x);
    EXPECT_FLOAT_EQ(pos(4).y, pos(1).y);
    EXPECT_LT(pos(1).x, pos(2).x);
    // Slots 1 … 4 of six: the row is centred in the list.
    EXPECT_NEAR((pos(1).x + pos(4).x) / 2.0f, (640.0f - 12.0f) / 2.0f, 0.01f);

    auto* view = dynamic_cast<eng::ScrollView*>(content->getParent());
    ASSERT_NE(view, nullptr);
    // The offset is that of the content's lower edge, so the top is reached with a negative value.
    // Content 900 high in a view 600 high would need -300; an offset of 0 would show the last rows
    // first.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -(content->getContentSize().height - view->getViewSize().height));
    // The first row is inside the visible list.
    const eng::Rect first = items[0]->getWorldBoundingBox();
    const eng::Rect shown = view->getWorldBoundingBox();
    // The point lies one unit below the top edge of the first button, so a first row cut off at
    // the top would be noticed.
    EXPECT_TRUE(shown.containsPoint(eng::Vec2(first.getMidX(), first.getMaxY() - 1)));
}

// The stage type starts at 2 so that the expected 1 can only come from the tap. Clearing stage 1
// is what opens stage 2, the button at index 1.
TEST(StageList, TappingAnOpenStageStartsItAsANormalStage) {
    HomeHarness h;
    h.setValue(savGetKeyStr(1, "C"), "1");
    h.app().m_stgType = 2;
    h.show(SceneStgNormal::createScene());
    h.tap(stageButtons(listContent(h))[1]);
    EXPECT_EQ(h.app().m_stgType, 1);
    EXPECT_EQ(h.app().m_stgNo, 2);
    EXPECT_EQ(h.screenName(), "SceneGameFirst2");
    EXPECT_EQ(h.played(kButtonSound), 1u);
}

// Index 2 is stage 3, which is locked in a new slot. The transition check also catches a scene
// change that has started while the old screen is still the current one.
TEST(StageList, TappingAPadlockOnlyClicks) {
    HomeHarness h;
    h.show(SceneStgNormal::createScene());
    h.tap(stageButtons(listContent(h))[2]);
    EXPECT_EQ(h.played(kLockSound), 1u);
    EXPECT_EQ(h.screenName(), "SceneStgNormal");
    EXPECT_FALSE(eng::Director::getInstance()->isTransitioning());
}

// A tap on the heading has to end in one log entry and nothing else, leaving the list on screen
// for the arrow.
TEST(StageList, BackLeadsHomeAndTheGuardsSwallowTaps) {
    HomeHarness h;
    h.show(SceneStgNormal::createScene());
    h.host().tap(320, 900);  // above the list, on the heading
    h.frames(2);
    EXPECT_EQ(h.log().countContaining("処理なし"), 1u);
    EXPECT_EQ(h.screenName(), "SceneStgNormal");
    h.tap(h.button("←"));
    EXPECT_EQ(h.screenName(), "SceneHome");
}

TEST(HomeButtons, NormalStageOpensTheList) {
    HomeHarness h;
    h.show(SceneHome::createScene());
    h.tap(h.button("NORMAL STAGE"));
    EXPECT_EQ(h.screenName(), "SceneStgNormal");
}

TEST(HomeButtons, CardStagesStayLockedUntilAllNormalStagesAreCleared) {
    HomeHarness h;
    h.show(SceneHome::createScene());
    std::vector<eng::Sprite*> sprites;
    HomeHarness::collect(h.mainLayer(), sprites);
    size_t locks = 0;
    // Each comparison adds 0 or 1, which counts the padlocks; only the card stage button carries
    // one.
    for (eng::Sprite* s : sprites) locks += s->getSpriteFrameName() == "etc/lock.png";
    EXPECT_EQ(locks, 1u);

    const std::string message = "UNLOCK IF NORMAL STAGE\r\nIS COMPLETED.";
    h.tap(h.button("DORUDOVODIZ STAGE"));
    // Each refused tap clicks and is logged, so both of those reach 2, but no second message is
    // laid over the running one.
    h.tap(h.button("DORUDOVODIZ STAGE"));  // while the first message still runs
    EXPECT_EQ(h.screenName(), "SceneHome");
    EXPECT_EQ(h.played(kLockSound), 2u);
    EXPECT_EQ(h.log().countContaining("ステージが解放されていません"), 2u);
    EXPECT_EQ(HomeHarness::labels(h.mainLayer(), message).size(), 1u);
    h.seconds(4);  // the message has gone; a new tap shows it again
    h.tap(h.button("DORUDOVODIZ STAGE"));
    // The count is of label nodes: the first message is still found among them after it has run,
    // and the new tap adds another.
    EXPECT_EQ(HomeHarness::labels(h.mainLayer(), message).size(), 2u);
}

// The flag alone opens the card stages: no clear count is set for any normal stage here.
TEST(HomeButtons, CardStagesOpenOnceAllNormalStagesAreCleared) {
    HomeHarness h;
    h.setValue("ALLCLEA", "1");
    h.show(SceneHome::createScene());
    std::vector<eng::Sprite*> sprites;
    HomeHarness::collect(h.mainLayer(), sprites);
    for (eng::Sprite* s : sprites) EXPECT_NE(s->getSpriteFrameName(), "etc/lock.png");
    h.tap(h.button("DORUDOVODIZ STAGE"));
    EXPECT_EQ(h.screenName(), "SceneStgJs");
    EXPECT_EQ(h.played(kButtonSound), 1u);
}

}  // namespace
