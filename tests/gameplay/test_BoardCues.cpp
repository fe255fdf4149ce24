// What the desktop adds to the board so it reads at a glance, and that a
// touch screen adds none of it: the corners on a held object and the catch
// button kept pressed while something is held, and the stage's goal in one
// line for the first seconds and on the pause screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayHarness.h"
#include "engine/scene/Sprite.h"
#include "platform/AppPlatform.h"
#include "tests/platform/FakeBridge.h"

namespace {

// A phone's bridge (no keyboard), installed for one test.
class TouchOnlyPlatform {
public:
    TouchOnlyPlatform() : desktop_(AppPlatform::getBridge()) { AppPlatform::setBridge(&phone_); }
    ~TouchOnlyPlatform() { AppPlatform::setBridge(desktop_); }

private:
    PlatformBridge* desktop_;
    FakeBridge phone_;
};

// The development stage with Peta at (5, 3) facing right and a rock in front.
class BoardCuesTest : public ::testing::Test {
protected:
    SceneGameDev* start() {
        DevStageSetup setup;
        setup.posHero = PosEx(5, 3);
        setup.lDir = kDirRight;
        setup.aryRock = {PosEx(6, 3)};
        game = h.start(setup);
        return game;
    }
    eng::Sprite* rock() const { return game->m_mapObject.begin()->second.pSprite; }
    bool wearsHeldMark(eng::Node* node) const {
        for (eng::Node* child : node->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            if (sprite && sprite->getSpriteFrameName() == "etc/held_mark.png" && sprite->isVisible()) return true;
        }
        return false;
    }
    // The catch button: the first picture button of the button layer.
    eng::MenuItemSprite* catchButton() const {
        std::vector<eng::MenuItemSprite*> items;
        GameHarness::collect(game->m_pLayerBtn, items);
        return items.empty() ? nullptr : items.front();
    }
    std::vector<eng::Label*> labels(const std::string& text) const {
        std::vector<eng::Label*> all, found;
        GameHarness::collect(game, all);
        for (eng::Label* label : all) {
            if (label->getString() == text) found.push_back(label);
        }
        return found;
    }

    GameplayHarness h;
    SceneGameDev* game = nullptr;
};

TEST_F(BoardCuesTest, AHeldRockWearsCornersAndTheCatchButtonStaysDownUntilLetGo) {
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(catchButton(), nullptr);
    EXPECT_FALSE(wearsHeldMark(rock()));
    EXPECT_FALSE(catchButton()->isLatched());

    h.host().tap(448, 110);  // catch
    h.frames(2);
    ASSERT_NE(game->m_pCatch, nullptr);
    EXPECT_TRUE(wearsHeldMark(rock()));
    EXPECT_TRUE(catchButton()->isLatched()) << "the tap's release must not show the button up again";
    EXPECT_TRUE(catchButton()->getSelectedImage()->isVisible());

    ASSERT_TRUE(h.step(static_cast<int32_t>(PadMove::Back)));  // carried along
    ASSERT_EQ(game->m_pCatch->pos, PosEx(5, 3));
    EXPECT_TRUE(wearsHeldMark(rock()));

    h.host().tap(448, 110);  // let go
    h.frames(2);
    EXPECT_EQ(game->m_pCatch, nullptr);
    EXPECT_FALSE(wearsHeldMark(rock()));
    EXPECT_FALSE(catchButton()->isLatched());
    EXPECT_TRUE(catchButton()->getNormalImage()->isVisible());
}

TEST_F(BoardCuesTest, TheGoalShowsForTheFirstSecondsAndOnThePauseScreen) {
    ASSERT_NE(start(), nullptr);
    const std::string goal = "Put a rock on every pedestal";
    ASSERT_EQ(labels(goal).size(), 1u);
    h.seconds(2.5);
    EXPECT_EQ(labels(goal).size(), 1u);
    h.seconds(1.5);
    EXPECT_TRUE(labels(goal).empty()) << "gone after the first seconds";

    game->menuCallbackPause(nullptr);
    h.frames(1);
    EXPECT_EQ(labels(goal).size(), 1u) << "the pause screen says it";
}

TEST_F(BoardCuesTest, PausingTakesTheStartLineAwaySoItIsNotShownTwice) {
    ASSERT_NE(start(), nullptr);
    h.frames(1);
    game->menuCallbackPause(nullptr);
    h.frames(1);
    EXPECT_EQ(labels("Put a rock on every pedestal").size(), 1u);
}

TEST_F(BoardCuesTest, StagesWithoutRocksAskForTheRing) {
    DevStageSetup setup;
    game = h.start(setup);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(labels("Reach the gold ring").size(), 1u);
}

TEST_F(BoardCuesTest, ATouchScreenShowsNoneOfIt) {
    TouchOnlyPlatform phone;
    ASSERT_NE(start(), nullptr);
    h.host().tap(448, 110);
    h.frames(2);
    ASSERT_NE(game->m_pCatch, nullptr);
    EXPECT_FALSE(wearsHeldMark(rock()));
    EXPECT_FALSE(catchButton()->isLatched());
    EXPECT_TRUE(labels("Put a rock on every pedestal").empty());
}

}  // namespace
