// The common game scene: registration with the application object, the
// layers and their drawing order, the HUD texts, pausing and resuming, and
// the pause button in a finished game.
#include <gtest/gtest.h>

#include "GameplayHarness.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TmxTiledMap.h"
#include "gameplay/BoardGeometry.h"
#include "gameplay/SceneGameText.h"
#include "store/GameApp.h"
#include "widgets/Chara.h"

namespace {

// Each of these is a single character of three bytes, so a bar has to be built by repeating
// strings; the std::string constructor that takes a count repeats only one char.
const std::string kSpace = "\xE3\x80\x80";
const std::string kSquare = "\xE2\x96\xA0";

// A count of zero gives an empty string, which the life bar needs at both ends: no squares for 0
// lives and no spaces for 5.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

// The number is padded on the left with spaces: 0 takes eight of them and 123 takes six, so the G
// stays in the same place.
TEST(SceneGameText, CoinCounterIsNinePlacesThenG) {
    EXPECT_EQ(formatCoinText(0), "        0G");
    EXPECT_EQ(formatCoinText(123), "      123G");
    EXPECT_EQ(formatCoinText(4294967295u), "4294967295G");  // more than nine digits widens it
}

// Spaces and squares add up to five characters. With 2 lives the text is three spaces followed by
// two squares.
TEST(SceneGameText, LifeBarLosesSquaresFromTheLeft) {
    for (int lives = 0; lives <= 5; ++lives) {
        SCOPED_TRACE(lives);
        EXPECT_EQ(formatLifeText(lives), repeat(kSpace, 5 - lives) + repeat(kSquare, lives));
    }
}

TEST(SceneGame, RegistersItselfAndOnlyClearsItsOwnRegistration) {
    GameplayHarness h;
    SceneGameDev* first = h.start(DevStageSetup());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(h.app().m_pSceneGame, first);
    // From here on the first scene's pointer must not be followed. The new scene has registered
    // itself by the time the old one is gone, so an old scene that cleared the registration
    // without comparing it would leave null below.
    SceneGameDev* second = h.start(DevStageSetup());  // the first scene goes now
    h.frames(2);
    EXPECT_EQ(h.app().m_pSceneGame, second);
    // A plain scene does not register, so the null afterwards comes from the second scene removing
    // its own entry.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    h.frames(2);
    EXPECT_EQ(h.app().m_pSceneGame, nullptr);
}

TEST(SceneGame, LayersAndDrawingOrder) {
    GameplayHarness h;
    SceneGameDev* game = h.start(DevStageSetup());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->m_lStatus, 1);
    EXPECT_EQ(game->m_lLife, 5);
    EXPECT_FALSE(game->m_bPause);

    const std::vector<eng::Node*> sorted = game->getSortedChildren();
    // Guards the indexed reads and back() below, which are undefined on a list that is too short.
    ASSERT_GE(sorted.size(), 5u);
    // Overlay and board share z-order 2, so the number alone does not place them; the overlay has
    // to sort first to lie beneath the board.
    EXPECT_EQ(sorted[0], game->m_pLayerOverlay);
    EXPECT_EQ(sorted[1], game->m_pLayerBoard);
    EXPECT_EQ(game->m_pLayerOverlay->getLocalZOrder(), 2);
    EXPECT_EQ(game->m_pLayerBoard->getLocalZOrder(), 2);
    EXPECT_EQ(game->m_pLayerBoard->getPosition(), eng::Vec2(0, 220));
    EXPECT_EQ(game->m_pLayerBtn->getLocalZOrder(), 7);
    EXPECT_EQ(sorted.back(), game->m_pLayerBtn);

    ASSERT_NE(game->m_pMap, nullptr);
    EXPECT_EQ(game->m_pMap->getParent(), game->m_pLayerBoard);
    EXPECT_EQ(game->m_pMap->getLocalZOrder(), 1);
    // The shift of -32 is half the tile length of 64 that is checked further down.
    EXPECT_EQ(game->m_pMap->getPosition(), eng::Vec2(-32, -32));
    EXPECT_EQ(game->m_pYB->getLocalZOrder(), 8);
    EXPECT_EQ(game->m_pLblLife->getParent(), game->m_pLayerBoard);
    EXPECT_EQ(game->m_pLblLife->getLocalZOrder(), 12);
    EXPECT_EQ(game->m_pLblLife->getString(), repeat(kSquare, 5));
    EXPECT_EQ(game->m_pLblCoin->getString(), "        0G");
    EXPECT_EQ(g_lTileLen, 64);
    EXPECT_EQ(h.audio().getMusicName(), "sound/BGM/rave001.m4a");
}

TEST(SceneGame, CoinCounterReadsTheSlotBalance) {
    GameplayHarness h;
    SceneGameDev* game = h.start(DevStageSetup());
    ASSERT_NE(game, nullptr);
    struct Case { const char* stored; const char* shown; };
    // The balance is stored as text. Empty text and text that is not a number both show as 0
    // instead of failing.
    for (const Case& c : {Case{"123", "      123G"}, Case{"", "        0G"}, Case{"abc", "        0G"}}) {
        h.app().m_dtSav["COIN"] = c.stored;
        game->updateCoin();
        EXPECT_EQ(game->m_pLblCoin->getString(), c.shown) << c.stored;
    }
}

// The scene must still start when its map cannot be loaded. The map pointer is then null, and a
// move onto (6, 5) is refused where a lookup would have needed the map.
TEST(SceneGame, MissingMapLeavesEveryCellAWall) {
    GameplayHarness h;
    DevStageSetup setup;
    setup.ssMapFile = "no/such/map.tmx";
    SceneGameDev* game = h.start(setup);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->m_pMap, nullptr);
    EXPECT_FALSE(game->isMoveOkPlayer(6, 5));
    ASSERT_TRUE(h.step(1));
    EXPECT_EQ(game->m_lLife, 4);  // walked into the missing floor and bumped
}

TEST(SceneGame, PauseFreezesTheStepAndResumeFinishesIt) {
    GameplayHarness h;
    DevStageSetup setup;
    setup.posHero = PosEx(2, 2);
    setup.aryRock = {PosEx(2, 4)};
    setup.lDir = kDirUp;
    SceneGameDev* game = h.start(setup);
    ASSERT_NE(game, nullptr);
    // Four frames with the key held are enough to start a step but not to finish it. Clearing the
    // key then limits the hero to this one cell, so the end position is known.
    game->m_lKey = 1;
    h.frames(4);
    game->m_lKey = 0;
    ASSERT_TRUE(game->isStepRunning());

    game->menuCallbackPause(nullptr);
    EXPECT_TRUE(game->m_bPause);
    EXPECT_FALSE(game->m_pLayerBtn->isVisible());
    EXPECT_FALSE(game->m_pLayerOverlay->isVisible());
    EXPECT_EQ(h.audio().count("pauseBackgroundMusic"), 1u);
    EXPECT_EQ(h.played("sound/strike1.m4a"), 1u);
    const std::vector<eng::Node*> sorted = game->getSortedChildren();
    // The top child now has z-order 15, above the pad layer at 7.
    EXPECT_EQ(sorted.back()->getLocalZOrder(), 15);

    const eng::Vec2 frozen = game->m_pYB->getPosition();
    // The code staying 0 below shows that the pad does not take touches while the game is paused.
    h.host().touchDown(1, 192, 53.3f);  // Back, while paused
    h.host().touchUp(1, 192, 53.3f);
    h.frames(60);
    EXPECT_EQ(game->m_pYB->getPosition(), frozen);
    EXPECT_EQ(game->m_lKey, 0);
    game->menuCallbackPause(nullptr);  // already paused: nothing, not even the click
    EXPECT_EQ(h.played("sound/strike1.m4a"), 1u);
    h.host().tap(448, 110);  // the catch button is hidden with its layer
    EXPECT_EQ(game->m_pMsg, nullptr);

    // After this the pad layer is the topmost child again, so what the pause put above it is gone.
    game->resumeGame();
    EXPECT_FALSE(game->m_bPause);
    EXPECT_TRUE(game->m_pLayerBtn->isVisible());
    EXPECT_EQ(h.audio().count("resumeBackgroundMusic"), 1u);
    EXPECT_EQ(game->getSortedChildren().back(), game->m_pLayerBtn);
    // Lets the interrupted step run out, from (2, 2) to (2, 3).
    h.settle();
    EXPECT_EQ(game->m_posYB, PosEx(2, 3));
    // x is 2 * 64 = 128, and y is 3 * 64 = 192 plus 16.
    EXPECT_EQ(game->m_pYB->getPosition(), eng::Vec2(128, 208));
    ASSERT_NE(game->m_pMsg, nullptr) << "the rock is now in front";
}

TEST(SceneGame, PauseInAFinishedGamePlaysTheClickAndOpensNothing) {
    GameplayHarness h;
    DevStageSetup setup;
    setup.posHero = PosEx(7, 4);
    setup.lDir = kDirUp;  // the pit (7, 5) in front
    SceneGameDev* game = h.start(setup);
    ASSERT_NE(game, nullptr);
    // The step into the pit moves m_lStatus from 1, its value in a running game, to 3.
    ASSERT_TRUE(h.step(1));
    ASSERT_EQ(game->m_lStatus, 3);
    // Taken before the tap, so that a dialog added by it would show up as a changed count.
    const size_t children = game->getChildrenCount();
    h.host().tap(576, 160);  // the pause button, still shown during the fall
    EXPECT_EQ(h.played("sound/strike1.m4a"), 1u);
    EXPECT_FALSE(game->m_bPause);
    EXPECT_EQ(game->getChildrenCount(), children);
    EXPECT_EQ(h.audio().count("pauseBackgroundMusic"), 0u);
    // Called directly, without the button, the pair must also leave the finished game unpaused.
    game->pauseGame();
    game->resumeGame();
    EXPECT_FALSE(game->m_bPause);
}
