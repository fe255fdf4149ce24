// The direction pad read from raw touches: several fingers, the last held
// button in list order deciding the pad code, any release clearing it, and
// touches that belong to the menus or to no button.
#include <gtest/gtest.h>

#include "GameplayHarness.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

// Arrow centres for the 640-point width: columns 64, 192, 320; rows 160 (front) and 53.3 (back).
struct Arrow {
    const char* name;
    float x;
    float y;
    int32_t code;
};
// The codes do not follow list order: the front row is 3, 1, 2 from left to right and the back row
// 6, 4, 5. A larger code therefore says nothing about which button comes later.
const Arrow kLFront{"LFront", 64, 160, 3};
const Arrow kFront{"Front", 192, 160, 1};
const Arrow kRFront{"RFront", 320, 160, 2};
const Arrow kLBack{"LBack", 64, 53.3f, 6};
const Arrow kBack{"Back", 192, 53.3f, 4};
const Arrow kRBack{"RBack", 320, 53.3f, 5};

// Each test gets its own harness and a fresh scene with the hero on (5, 5). The scene pointer is
// raw and comes from h.start, so another start within a test would leave it pointing at a scene
// that has been replaced.
class PadTest : public ::testing::Test {
protected:
    void SetUp() override {
        DevStageSetup setup;
        setup.posHero = PosEx(5, 5);
        game = h.start(setup);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use game
        // without checking it again.
        ASSERT_NE(game, nullptr);
    }
    void down(int id, const Arrow& a) { h.host().touchDown(id, a.x, a.y); }
    void up(int id, const Arrow& a) { h.host().touchUp(id, a.x, a.y); }
    // Walks the list from its head, so index 0 is LFront, 1 Front, 2 RFront, 3 LBack, 4 Back and 5
    // RBack. The index is not checked and must be below the list size.
    const PushButton& button(size_t index) const {
        auto it = game->m_listButton.begin();
        std::advance(it, static_cast<long>(index));
        return *it;
    }

    GameplayHarness h;
    SceneGameDev* game = nullptr;
};

}  // namespace

TEST_F(PadTest, ButtonsInListOrderWithTheirFramesAndPlaces) {
    struct Want { const char* name; const char* off; float x; float y; };
    // Two labels are shared by six buttons, so a name does not identify a button; the image does.
    // The back row is written as 53.333336f because EXPECT_FLOAT_EQ allows only a few rounding
    // steps. The 53.3f of the arrow constants is close enough for a touch but would fail here.
    const Want want[] = {
        {"ショット", "etc/arrow_fl_0.png", 64, 160},  {"ブレード", "etc/arrow_f_0.png", 192, 160},
        {"ブレード", "etc/arrow_fr_0.png", 320, 160}, {"ショット", "etc/arrow_bl_0.png", 64, 53.333336f},
        {"ブレード", "etc/arrow_b_0.png", 192, 53.333336f}, {"ブレード", "etc/arrow_br_0.png", 320, 53.333336f},
    };
    // Must stop the test on a mismatch, since button(i) would step past the end of a shorter list.
    ASSERT_EQ(game->m_listButton.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const PushButton& b = button(i);
        EXPECT_EQ(b.ssName, want[i].name);
        EXPECT_EQ(b.ssImgOff, want[i].off);
        ASSERT_NE(b.pSprite, nullptr);
        EXPECT_EQ(b.pSprite->getSpriteFrameName(), want[i].off);
        EXPECT_FLOAT_EQ(b.pSprite->getPositionX(), want[i].x);
        EXPECT_FLOAT_EQ(b.pSprite->getPositionY(), want[i].y);
        EXPECT_EQ(b.pSprite->getParent(), game->m_pLayerBtn);
        EXPECT_EQ(b.pSprite->getLocalZOrder(), 7);
    }
}

// One finger id serves all six arrows, so the release has to bring the code back to 0 before the
// next press can prove anything.
TEST_F(PadTest, EachArrowSetsItsCodeAndReleaseClearsIt) {
    for (const Arrow& a : {kLFront, kFront, kRFront, kLBack, kBack, kRBack}) {
        SCOPED_TRACE(a.name);
        down(1, a);
        EXPECT_EQ(game->m_lKey, a.code);
        up(1, a);
        EXPECT_EQ(game->m_lKey, 0);
    }
}

TEST_F(PadTest, LastHeldButtonInListOrderWinsAndAnyReleaseClears) {
    struct Case { Arrow first; Arrow second; int32_t key; };
    // Back comes after Front in the list, so it wins whichever finger came first.
    const Case cases[] = {{kFront, kBack, 4}, {kBack, kFront, 4}, {kRBack, kLFront, 5}, {kLFront, kRFront, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first.name) + " then " + c.second.name);
        down(1, c.first);
        down(2, c.second);
        EXPECT_EQ(game->m_lKey, c.key);
        // The first finger is still down here, and the code is 0 all the same. The release after
        // it empties the pad for the next case.
        up(2, c.second);
        EXPECT_EQ(game->m_lKey, 0) << "releasing one button clears the code";
        up(1, c.first);
        EXPECT_EQ(game->m_lKey, 0);
    }
}

// The button state and the pad code are separate: after Back is released, Front still has bOn and
// its pressed image while m_lKey is 0.
TEST_F(PadTest, SecondFingerReleaseKeepsTheFirstButtonPressed) {
    h.clearLog();
    down(1, kFront);
    down(2, kBack);
    up(2, kBack);
    EXPECT_EQ(game->m_lKey, 0);
    EXPECT_TRUE(button(1).bOn);
    EXPECT_EQ(button(1).pSprite->getSpriteFrameName(), "etc/arrow_f_1.png");
    EXPECT_FALSE(button(4).bOn);
    EXPECT_EQ(button(4).pSprite->getSpriteFrameName(), "etc/arrow_b_0.png");
    // Front pressed, then Front again and Back with the second finger; Back released.
    EXPECT_EQ(h.countLog("ブレードボタンON"), 3u);
    // Front and Back log the same label, so the counts cover both buttons. The single OFF belongs
    // to Back, as Front is never released.
    EXPECT_EQ(h.countLog("ブレードボタンOFF"), 1u);
}

TEST_F(PadTest, TouchElsewhereRepeatsTheHeldPressAndItsReleaseChangesNothing) {
    down(1, kFront);
    // Clearing after the first press means that the one ON line counted below can only come from
    // the second touch.
    h.clearLog();
    h.host().touchDown(2, 320, 600);  // on the board, no button
    EXPECT_EQ(h.countLog("ブレードボタンON"), 1u);
    EXPECT_EQ(game->m_lKey, 1);
    // A release clears the code only when its touch was holding a button. This finger held none,
    // so Front stays pressed and the code stays 1.
    h.host().touchUp(2, 320, 600);
    EXPECT_EQ(game->m_lKey, 1);
    EXPECT_TRUE(button(1).bOn);
    EXPECT_EQ(h.countLog("ブレードボタンOFF"), 0u);
}

TEST_F(PadTest, TouchBetweenArrowsIsClaimedButPressesNothing) {
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    h.clearLog();
    // x 128 is halfway between the columns at 64 and 192. The active touch count of 1 shows that a
    // listener took the touch although no button was hit.
    h.host().touchDown(1, 128, 160);
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 1u);
    EXPECT_EQ(game->m_lKey, 0);
    for (const PushButton& b : game->m_listButton) EXPECT_FALSE(b.bOn);
    EXPECT_EQ(h.countLog("ブレードボタンON") + h.countLog("ショットボタンON"), 0u);
}

TEST_F(PadTest, SlidingOffKeepsTheButtonAndSlidingOnPressesNothing) {
    down(1, kFront);
    // A press belongs to the finger that made it, not to where that finger is now, so leaving the
    // arrow changes neither the button nor the code.
    h.host().touchMove(1, 500, 700);
    EXPECT_TRUE(button(1).bOn);
    EXPECT_EQ(game->m_lKey, 1);
    // This finger starts in the gap and then slides onto Back. Buttons are chosen when a touch
    // begins, so Back stays off.
    h.host().touchDown(2, 128, 160);
    h.host().touchMove(2, kBack.x, kBack.y);
    EXPECT_FALSE(button(4).bOn);
    // The release happens far from the arrow and still frees Front, because the finger is matched
    // and not the position.
    h.host().touchUp(1, 500, 700);
    EXPECT_FALSE(button(1).bOn);
    EXPECT_EQ(game->m_lKey, 0);
}

TEST_F(PadTest, MenuButtonTouchesNeverReachThePad) {
    down(1, kFront);
    // With Front held, a touch that reached the pad would log the press again, as the test with a
    // touch on the board shows. A count of 0 is therefore proof that the menu kept this one.
    h.clearLog();
    h.host().touchDown(2, 448, 110);  // the catch button
    h.host().touchUp(2, 448, 110);
    EXPECT_EQ(h.countLog("ブレードボタンON"), 0u) << "the pad saw the catch button's touch";
    EXPECT_EQ(game->m_lKey, 1);
}
