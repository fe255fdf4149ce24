// Steps of the hero through the headless scene: straight steps and arcs,
// bumps and lives, coins on the way, pits for the hero and for a held rock,
// holding and letting go, the balloons, and the input that must not start a
// second step, a step after the end, or a catch during a step.
#include <gtest/gtest.h>

#include <cmath>

#include "GameplayHarness.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "gameplay/ArcGeometry.h"
#include "store/GameApp.h"
#include "widgets/Chara.h"

namespace {

// Five full-width spaces, U+3000, each three bytes in UTF-8: the text of the life label when no
// life is left.
const std::string kFiveSpaces = "\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80";

// Cells are 64 units wide and the hero stands 16 above a cell's centre, so cell (3, 5) gives (192,
// 336).
eng::Vec2 standing(int32_t x, int32_t y) { return eng::Vec2(64.0f * x, 64.0f * y + 16); }
// Rocks, and a hero lying in a pit, rest on the centre itself, without the 16 units.
eng::Vec2 centre(int32_t x, int32_t y) { return eng::Vec2(64.0f * x, 64.0f * y); }

void expectNear(const eng::Vec2& got, const eng::Vec2& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
}

// The map and the goal keep their defaults, dev.tmx and (9, 9). A test that wants to win sets
// posGoal afterwards.
DevStageSetup stage(PosEx hero, int32_t dir, std::vector<PosEx> rocks = {}, std::vector<PosEx> coins = {}) {
    DevStageSetup setup;
    setup.posHero = hero;
    setup.lDir = dir;
    setup.aryRock = std::move(rocks);
    setup.aryCoin = std::move(coins);
    return setup;
}

// Starts one step and returns with the hero in it.
void beginStep(GameplayHarness& h, int32_t code) {
    // The code is held for exactly one frame: long enough to start a step, and cleared so that no
    // second one follows when it ends.
    h.game()->m_lKey = code;
    h.frames(1);
    h.game()->m_lKey = 0;
    // A fatal assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(h.game()->isStepRunning());
}

}  // namespace

TEST(Movement, FrontIntoAWallWalksHalfWayBumpsBackAndTheFifthBumpEndsTheGame) {
    GameplayHarness h;
    SceneGameDev* game = h.start(stage(PosEx(3, 5), kDirRight));  // wall at (4, 5)
    ASSERT_NE(game, nullptr);
    for (int bump = 1; bump <= 5; ++bump) {
        SCOPED_TRACE(bump);
        beginStep(h, 1);
        h.frames(9);  // 0.15 s: the midpoint
        // Halfway between standing(3, 5) at x 192 and standing(4, 5) at x 256, both at y 336.
        expectNear(game->m_pYB->getPosition(), eng::Vec2(224, 336));
        h.frames(1);
        // One frame past the midpoint the hero is on its way back and the life is not yet taken: 5
        // during the first bump, 4 only once the step is over.
        EXPECT_EQ(game->m_lLife, 6 - bump) << "the life goes when the hero has landed";
        // The count bounds the wait, so a step that never ended would fail the checks below
        // instead of hanging the test.
        for (int i = 0; i < 30 && game->isStepRunning(); ++i) h.frames(1);
        EXPECT_EQ(game->m_lLife, 5 - bump);
        EXPECT_EQ(game->m_posYB, PosEx(3, 5));
        EXPECT_EQ(game->m_pYB->m_lDir, kDirRight);
        expectNear(game->m_pYB->getPosition(), standing(3, 5));
        // Lives run 4, 3, 2, 1, 0 over the five bumps. Status stays at 1 while the game goes on
        // and becomes 3 with the last, when the game-over hook is called once.
        EXPECT_EQ(game->m_lStatus, bump < 5 ? 1 : 3);
        EXPECT_EQ(game->m_lGameOverCount, bump < 5 ? 0 : 1);
    }
    EXPECT_EQ(game->m_pLblLife->getString(), kFiveSpaces);
    EXPECT_EQ(h.played("sound/strike1.m4a"), 5u);
    EXPECT_FALSE(h.step(1)) << "no step after the game is over";
}

// Facing up from (4, 4), this arc passes the corner (4, 5) on its way to (5, 5). The corner is a
// wall, so the hero gets through only half of the 90 degrees before it turns back.
TEST(Movement, RFrontIntoAWallFollowsTheFirst45DegreesThenBumps) {
    GameplayHarness h;
    SceneGameDev* game = h.start(stage(PosEx(4, 4), kDirUp));  // wall at (4, 5)
    ASSERT_NE(game, nullptr);
    beginStep(h, 2);
    h.frames(15);  // 0.2355 s ends inside the 15th frame
    // Pivot (5, 4) stands at (320, 272); the hero swings clockwise from 180 to 135 degrees.
    expectNear(game->m_pYB->getPosition(), getArcPoint(eng::Vec2(320, 272), 135.0));
    for (int i = 0; i < 30 && game->isStepRunning(); ++i) h.frames(1);
    EXPECT_EQ(game->m_posYB, PosEx(4, 4));
    EXPECT_EQ(game->m_pYB->m_lDir, kDirUp);
    EXPECT_EQ(game->m_lLife, 4);
    expectNear(game->m_pYB->getPosition(), standing(4, 4));
}

// Forward arcs turn the hero towards the side it moves to, backward arcs away from it: code 2 ends
// on the right facing right, code 5 ends on the right facing left.
TEST(Movement, ArcsEndOnTheDiagonalCellWithTheNewFacing) {
    struct Case { int32_t code; PosEx to; int32_t dir; };
    // Facing up at (5, 3): R is +x.
    const Case cases[] = {{2, PosEx(6, 4), kDirRight}, {3, PosEx(4, 4), kDirLeft},
                          {5, PosEx(6, 2), kDirLeft},  {6, PosEx(4, 2), kDirRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new harness for each case starts the sound count afresh, so the expected 2 belongs to
        // one arc.
        GameplayHarness h;
        SceneGameDev* game = h.start(stage(PosEx(5, 3), kDirUp));
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(h.step(c.code));
        EXPECT_EQ(game->m_posYB, c.to);
        EXPECT_EQ(game->m_pYB->m_lDir, c.dir);
        expectNear(game->m_pYB->getPosition(), standing(c.to.x, c.to.y));
        EXPECT_EQ(h.played("sound/wind-knock1.m4a"), 2u);
    }
}

TEST(Movement, AnArcCollectsTheCoinOnItsCornerCell) {
    GameplayHarness h;
    SceneGameDev* game = h.start(stage(PosEx(2, 2), kDirUp, {}, {PosEx(2, 3)}));
    ASSERT_NE(game, nullptr);
    beginStep(h, 2);  // corner (2, 3), target (3, 3)
    // The corner is reached after 0.2355 s. Fourteen frames are 0.2333 s, just short of it, and
    // the fifteenth ends at 0.25 s, so the coin must go in exactly that frame.
    h.frames(14);
    EXPECT_EQ(game->m_mapCoin.size(), 1u);
    h.frames(1);
    EXPECT_TRUE(game->m_mapCoin.empty());
    // The saved count rises at the pickup, while the label waits for the flying coin to land; that
    // is why the label is checked again after settle.
    EXPECT_EQ(h.app().m_dtSav["COIN"], "1");
    EXPECT_EQ(h.played("sound/se_coinget_1.m4a"), 1u);
    EXPECT_EQ(game->m_pLblCoin->getString(), "        0G") << "the counter changes when the coin lands";
    h.settle();
    EXPECT_EQ(game->m_posYB, PosEx(3, 3));
    EXPECT_EQ(game->m_pLblCoin->getString(), "        1G");
    EXPECT_EQ(game->getStepEventsLeft(), 0u);
}

// The hero steps from (6, 3) to (7, 3) and pushes the held rock from there into the pit at (8, 3).
// The loss is decided within the step, but the game-over hook waits for the spin.
TEST(Movement, ARockCarriedOntoAPitFallsAndTheGameEndsAfterItsSpin) {
    GameplayHarness h;
    SceneGameDev* game = h.start(stage(PosEx(6, 3), kDirRight, {PosEx(7, 3)}));  // pit at (8, 3)
    ASSERT_NE(game, nullptr);
    game->menuCallbackCatch(nullptr);
    ASSERT_NE(game->m_pCatch, nullptr);
    // The sprite is remembered now because m_pCatch becomes null when the rock falls.
    eng::Sprite* rock = game->m_pCatch->pSprite;
    beginStep(h, 1);
    EXPECT_EQ(game->m_mapObject.count(PosEx(8, 3)), 1u) << "the entry moves as the rock starts";
    for (int i = 0; i < 30 && game->isStepRunning(); ++i) h.frames(1);
    EXPECT_EQ(game->m_lStatus, 3);
    EXPECT_EQ(game->m_pCatch, nullptr);
    EXPECT_TRUE(game->m_mapObject.empty());
    EXPECT_EQ(game->m_posYB, PosEx(7, 3)) << "the hero is safe and finishes its step";
    EXPECT_EQ(game->m_lLife, 5);
    // After the step, the hook must still be silent at 118 frames and have been called by 121,
    // which brackets two seconds at 60 frames a second.
    h.frames(118);
    EXPECT_EQ(game->m_lGameOverCount, 0);
    EXPECT_EQ(rock->getParent(), game->m_pLayerBoard);
    h.frames(3);
    EXPECT_EQ(game->m_lGameOverCount, 1);
    // Only addresses are compared: the sprite may already be freed here, so rock must not be
    // dereferenced.
    for (eng::Node* child : game->m_pLayerBoard->getChildren()) EXPECT_NE(child, rock) << "the rock is gone";
    EXPECT_EQ(h.played("sound/fall02.m4a"), 1u);
}

TEST(Movement, TheRockAndTheHeroFallingInOneStepBothPlayOutAndTheGameEndsOnce) {
    GameplayHarness h;
    // RFront from (6, 4) facing up: the rock's first cell and the hero's
    // target are both the pit (7, 5). The rock falls half-way, the hero on
    // arrival, so the rock's spin ends first.
    SceneGameDev* game = h.start(stage(PosEx(6, 4), kDirUp, {PosEx(6, 5)}));
    ASSERT_NE(game, nullptr);
    game->m_bShowGameOver = true;
    game->menuCallbackCatch(nullptr);
    ASSERT_NE(game->m_pCatch, nullptr);
    beginStep(h, 2);
    h.settle(10.0);
    EXPECT_EQ(game->m_lStatus, 3);
    EXPECT_TRUE(game->m_mapObject.empty());
    EXPECT_EQ(game->m_lGameOverCount, 1);
    EXPECT_EQ(game->m_lLife, 0) << "the hero's fall ran to its end";
    EXPECT_EQ(game->m_pLblLife->getString(), kFiveSpaces);
    EXPECT_FLOAT_EQ(game->m_pYB->getScaleX(), 0.0f);
    EXPECT_EQ(h.played("sound/fall02.m4a"), 2u);
    EXPECT_EQ(h.played("sound/bgm_gameover_1.m4a"), 1u);
}

TEST(Movement, ABumpWhileHoldingReturnsTheRockInTheModel) {
    // cellsMoved is how many cells the rock enters before the hero is turned back; the scene keeps
    // the same count in m_lStepObj.
    struct Case { const char* what; PosEx hero; int32_t dir; PosEx rock; int32_t code; size_t cellsMoved; };
    const Case cases[] = {
        // Back: the rock enters the hero's cell, then the wall (4, 5) bumps the hero.
        {"back", PosEx(5, 5), kDirRight, PosEx(6, 5), 4, 1},
        // RBack at the east wall: the rock takes both its cells before the target (10, 1) turns the hero back.
        {"back arc", PosEx(9, 2), kDirUp, PosEx(9, 3), 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameplayHarness h;
        SceneGameDev* game = h.start(stage(c.hero, c.dir, {c.rock}));
        ASSERT_NE(game, nullptr);
        game->menuCallbackCatch(nullptr);
        ASSERT_NE(game->m_pCatch, nullptr);
        beginStep(h, c.code);
        // The map entry leaves its start cell in the first frame of the step, ahead of the sprite.
        EXPECT_EQ(game->m_mapObject.count(c.rock), 0u);
        for (int i = 0; i < 40 && game->isStepRunning(); ++i) h.frames(1);
        EXPECT_EQ(game->m_mvInf.lStepObj, static_cast<int32_t>(c.cellsMoved));
        EXPECT_EQ(game->m_lLife, 4);
        ASSERT_EQ(game->m_mapObject.size(), 1u);
        EXPECT_EQ(game->m_mapObject.begin()->first, c.rock);
        ASSERT_NE(game->m_pCatch, nullptr);
        // m_pCatch points into m_mapObject, where an entry changes its key as the rock moves.
        // After going there and back, the pointer must refer to the entry now in the map, not to
        // an earlier one.
        EXPECT_EQ(game->m_pCatch, &game->m_mapObject.begin()->second);
        EXPECT_EQ(game->m_pCatch->pos, c.rock);
        // The cells are right as soon as the step ends, but the sprite may still be moving, so its
        // position is checked only at rest.
        h.settle();
        expectNear(game->m_pCatch->pSprite->getPosition(), centre(c.rock.x, c.rock.y));
        // Let go and grab it again from the start cell.
        game->menuCallbackCatch(nullptr);
        EXPECT_EQ(game->m_pCatch, nullptr);
        game->menuCallbackCatch(nullptr);
        ASSERT_NE(game->m_pCatch, nullptr);
        EXPECT_EQ(game->m_pCatch->pos, c.rock);
    }
}

// The rock would have to enter the wall at (4, 5), so it moves through no cell at all and stays
// held. The hero, who wanted the rock's cell (3, 5), pays with a life.
TEST(Movement, HeldRockBlockedByAWallStaysAndTheHeroBumps) {
    GameplayHarness h;
    SceneGameDev* game = h.start(stage(PosEx(2, 5), kDirRight, {PosEx(3, 5)}));  // wall (4, 5)
    ASSERT_NE(game, nullptr);
    game->menuCallbackCatch(nullptr);
    eng::Sprite* rock = game->m_pCatch->pSprite;
    ASSERT_TRUE(h.step(1));
    EXPECT_EQ(game->m_mvInf.lStepObj, 0);
    EXPECT_TRUE(game->m_mvInf.bBlockObj);
    EXPECT_EQ(game->m_lLife, 4);
    EXPECT_EQ(game->m_pCatch->pos, PosEx(3, 5));
    expectNear(rock->getPosition(), centre(3, 5));
}

TEST(Movement, TheHeroFallsIntoAPitOnArrivalOrAtAnArcsCorner) {
    // heroAfter is the cell in the model. A fall at the corner breaks off the arc before the
    // hero's cell changes, so it stays (7, 4) even though the sprite ends up in the pit.
    struct Case { const char* what; int32_t code; PosEx heroAfter; };
    // Facing up at (7, 4), the pit (7, 5) is in front and is RFront's corner.
    const Case cases[] = {{"arrival", 1, PosEx(7, 5)}, {"corner", 2, PosEx(7, 4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameplayHarness h;
        SceneGameDev* game = h.start(stage(PosEx(7, 4), kDirUp));
        ASSERT_NE(game, nullptr);
        // step returns when the step is over, with the status already lost but the spin still to
        // run. The empty life bar, the facing and the scale belong to the end of the spin, after
        // settle.
        ASSERT_TRUE(h.step(c.code));
        EXPECT_EQ(game->m_lStatus, 3);
        EXPECT_EQ(game->m_posYB, c.heroAfter);
        EXPECT_EQ(game->m_lLife, 5) << "the bar empties after the spin";
        h.settle();
        EXPECT_EQ(game->m_lLife, 0);
        EXPECT_EQ(game->m_pLblLife->getString(), kFiveSpaces);
        EXPECT_EQ(game->m_pYB->m_lDir, kDirDown);
        EXPECT_FLOAT_EQ(game->m_pYB->getScale(), 0.0f);
        // Both cases end in the same pit, whatever cell the model holds for the hero.
        expectNear(game->m_pYB->getPosition(), centre(7, 5));
        EXPECT_EQ(game->m_lGameOverCount, 1);
        EXPECT_EQ(game->getStepEventsLeft(), 0u);
    }
}

TEST(Movement, BalloonSitsOneCellAboveTheHeroWhateverItsFacing) {
    // The hero steps forward onto (6, 4) and finds a rock in front of it.
    struct Case { int32_t dir; PosEx start; PosEx rock; };
    const Case cases[] = {{kDirUp, PosEx(6, 3), PosEx(6, 5)},
                          {kDirDown, PosEx(6, 5), PosEx(6, 3)},
                          {kDirRight, PosEx(5, 4), PosEx(7, 4)},
                          {kDirLeft, PosEx(7, 4), PosEx(5, 4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        GameplayHarness h;
        SceneGameDev* game = h.start(stage(c.start, c.dir, {c.rock}));
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(h.step(1));
        ASSERT_EQ(game->m_posYB, PosEx(6, 4));
        ASSERT_NE(game->m_pMsg, nullptr);
        EXPECT_EQ(game->m_pMsg->getSpriteFrameName(), "etc/msg_find.png");
        // The hero stands at (384, 272) and the balloon one cell higher at (384, 336). Only in the
        // first case is that also the rock's cell, so a balloon placed by facing would fail the
        // others.
        EXPECT_EQ(game->m_pMsg->getPosition(), standing(6, 5));
        EXPECT_EQ(game->m_pMsg->getLocalZOrder(), 9);

        // This press takes the rock and the next one lets it go; each replaces the balloon's
        // picture.
        game->menuCallbackCatch(nullptr);
        ASSERT_NE(game->m_pMsg, nullptr);
        EXPECT_EQ(game->m_pMsg->getSpriteFrameName(), "etc/msg_catch.png");
        EXPECT_EQ(game->m_pMsg->getPosition(), standing(6, 5));
        game->menuCallbackCatch(nullptr);
        EXPECT_EQ(game->m_pMsg->getSpriteFrameName(), "etc/msg_release.png");
        size_t balloons = 0;
        // Balloons are counted by the z order checked above. More than one would mean a replaced
        // balloon was left on the layer.
        for (eng::Node* child : game->m_pLayerBoard->getChildren()) balloons += child->getLocalZOrder() == 9;
        EXPECT_EQ(balloons, 1u);
    }
}

TEST(Movement, CatchWithNothingInFrontOnlyRemovesTheBalloon) {
    GameplayHarness h;
    SceneGameDev* game = h.start(stage(PosEx(6, 3), kDirUp, {PosEx(6, 5)}));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.step(1));  // now facing the rock: find balloon
    ASSERT_NE(game->m_pMsg, nullptr);
    // The hero is back on (6, 3), so the cell in front is the empty (6, 4) and a press finds
    // nothing to take.
    ASSERT_TRUE(h.step(4));  // back off: the rock is two cells away
    ASSERT_EQ(game->m_pMsg, nullptr) << "a step removes the balloon";
    game->menuCallbackCatch(nullptr);
    EXPECT_EQ(game->m_pCatch, nullptr);
    EXPECT_EQ(game->m_pMsg, nullptr);
    EXPECT_EQ(h.played("sound/SoundLab/grap1.m4a"), 0u);
}

// The hero moves to (3, 2) and the held rock to the goal at (4, 2). The rock's cell decides the
// win, and the rock need not be let go first.
TEST(Movement, CarryingTheRockOntoTheGoalWinsAtOnce) {
    GameplayHarness h;
    DevStageSetup setup = stage(PosEx(2, 2), kDirRight, {PosEx(3, 2)});
    setup.posGoal = PosEx(4, 2);
    SceneGameDev* game = h.start(setup);
    ASSERT_NE(game, nullptr);
    game->menuCallbackCatch(nullptr);
    ASSERT_TRUE(h.step(1));
    EXPECT_EQ(game->m_lStatus, 2);
    EXPECT_EQ(game->m_lEventCompleteCount, 1);
    EXPECT_EQ(game->m_lCompleteCount, 1);
    EXPECT_FALSE(h.step(1)) << "no step after a win";
    // While playing, this press would let the rock go, so a pointer that is still set shows it was
    // ignored.
    game->menuCallbackCatch(nullptr);
    EXPECT_NE(game->m_pCatch, nullptr) << "the catch button does nothing after a win";
}

// With no rocks on the board it is the hero's own cell that counts: the arc from (2, 2) ends on
// the goal at (3, 3).
TEST(Movement, WithoutObjectsReachingTheGoalWins) {
    GameplayHarness h;
    DevStageSetup setup = stage(PosEx(2, 2), kDirUp);
    setup.posGoal = PosEx(3, 3);
    SceneGameDev* game = h.start(setup);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.step(2));
    EXPECT_EQ(game->m_lStatus, 2);
    EXPECT_EQ(game->m_lCompleteCount, 1);
}

TEST(Movement, HeldDirectionStepsBackToBackWithoutADoubleStep) {
    GameplayHarness h;
    SceneGameDev* game = h.start(stage(PosEx(2, 2), kDirRight));
    ASSERT_NE(game, nullptr);
    h.host().touchDown(1, 192, 160);  // hold Front
    // Steps start on frames 1, 20, 39 and 58. After 58 frames three are finished, from (2, 2) to
    // (5, 2), and the fourth has just begun without changing the hero's cell yet.
    h.frames(1 + 19 * 3);             // a step lasts 18 frames and the next starts on the frame after
    EXPECT_EQ(game->m_posYB, PosEx(5, 2));
    // A second finger on Back during a step changes the code but not the step under way.
    h.frames(5);
    h.host().touchDown(2, 192, 53.3f);
    EXPECT_EQ(game->m_lKey, 4);
    // Both fingers are up before the fourth step ends, so it finishes on (6, 2) and no code is
    // left to start a fifth.
    h.host().touchUp(2, 192, 53.3f);
    h.host().touchUp(1, 192, 160);
    for (int i = 0; i < 30 && game->isStepRunning(); ++i) h.frames(1);
    EXPECT_EQ(game->m_posYB, PosEx(6, 2));
    // Ten idle frames are more than the one-frame gap between steps, so an unwanted further step
    // would show here.
    h.frames(10);
    EXPECT_FALSE(game->isStepRunning());
    EXPECT_EQ(game->m_posYB, PosEx(6, 2));
}

// The rock at (5, 4) is right in front when the hero begins to back away. A catch accepted three
// frames later would drag it along; instead the hero ends on (5, 2) alone.
TEST(Movement, CatchDuringAStepDoesNothing) {
    GameplayHarness h;
    SceneGameDev* game = h.start(stage(PosEx(5, 3), kDirUp, {PosEx(5, 4)}));
    ASSERT_NE(game, nullptr);
    beginStep(h, 4);
    h.frames(3);
    game->menuCallbackCatch(nullptr);
    EXPECT_EQ(game->m_pCatch, nullptr);
    EXPECT_EQ(game->m_pMsg, nullptr);
    for (int i = 0; i < 30 && game->isStepRunning(); ++i) h.frames(1);
    EXPECT_EQ(game->m_posYB, PosEx(5, 2));
    EXPECT_EQ(game->m_mapObject.count(PosEx(5, 4)), 1u) << "the rock was not carried";
}
