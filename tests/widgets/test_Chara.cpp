// The hero sprite: frames cut from its block, facing by angle, the walking
// loops, and the small geometry helpers.
#include <cmath>
#include <vector>

#include "engine/action/Animate.h"
#include "tests/widgets/CharaFixture.h"
#include "widgets/Chara.h"

namespace {

void expectRect(const eng::Rect& actual, const eng::Rect& expected) {
    EXPECT_EQ(actual.origin.x, expected.origin.x);
    EXPECT_EQ(actual.origin.y, expected.origin.y);
    EXPECT_EQ(actual.size.width, expected.size.width);
    EXPECT_EQ(actual.size.height, expected.size.height);
}

TEST_F(CharaTest, NewHeroStandsFacingTheViewerOnSharpAtlasPixels) {
    CharaYB* hero = CharaYB::create();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->m_lDir, 2);
    EXPECT_EQ(hero->m_ssImg, "chara/hero_yellow.png");
    EXPECT_FLOAT_EQ(hero->getScaleX(), 3.0f);
    EXPECT_EQ(hero->getTexture(), atlas_);
    EXPECT_TRUE(atlas_->isAliased());
    expectRect(hero->getTextureRect(), cell(1, 0));
}

TEST_F(CharaTest, HeroMissingFromTheOriginTableCutsFromTheAtlasCornerAndIsAdded) {
    app_->m_mapImgPos.clear();
    CharaYB* hero = CharaYB::create();
    expectRect(hero->getTextureRect(), eng::Rect(32, 0, 32, 48));
    EXPECT_EQ(app_->m_mapImgPos.count("chara/hero_yellow.png"), 1u);
}

TEST_F(CharaTest, AngleChoosesDirectionAndStandingFrame) {
    struct Case {
        float angle;
        int32_t dir;
        int row;
    };
    const Case cases[] = {{0, 1, 3},   {44.9f, 1, 3}, {45, 3, 2},  {134.9f, 3, 2}, {135, 2, 0},
                          {224.9f, 2, 0}, {225, 4, 1}, {314.9f, 4, 1}, {315, 1, 3},  {-10, 1, 3}};
    CharaYB* hero = CharaYB::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        hero->m_fDirAngle = c.angle;
        hero->updateImage();
        EXPECT_EQ(hero->m_lDir, c.dir);
        expectRect(hero->getTextureRect(), cell(1, c.row));
    }
}


TEST_F(CharaTest, EndlessStepingWalksTheRowOfItsDirectionAndStopRestoresTheFrame) {
    struct Case {
        int32_t dir;
        int row;
    };
    const Case cases[] = {{1, 3}, {2, 0}, {3, 2}, {4, 1}, {0, 0}, {5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        CharaYB* hero = CharaYB::create();
        scene()->addChild(hero);
        const eng::Rect standing = hero->getTextureRect();
        hero->m_lDir = c.dir;
        hero->runAction(hero->steping(0, 0));
        // Columns 0, 1, 2, 1 for 0.1 s each, then again from column 0.
        const int columns[] = {0, 1, 2, 1, 0, 1, 2, 1, 0};
        tick(3);
        for (int column : columns) {
            expectRect(hero->getTextureRect(), cell(column, c.row));
            tick(6);
        }
        hero->stopAllActions();
        expectRect(hero->getTextureRect(), standing);
        hero->removeFromParent();
    }
}

TEST_F(CharaTest, FiniteStepingFitsWholeLoopsIntoTheDuration) {
    struct Case {
        float speedRate;
        float duration;
        unsigned loops;
    };
    const Case cases[] = {{0, 1.0f, 3}, {2, 1.0f, 5}, {0, 0.1f, 1}, {-1, 0.8f, 2}};
    CharaYB* hero = CharaYB::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedRate);
        auto* animate = dynamic_cast<eng::Animate*>(hero->steping(c.speedRate, c.duration));
        ASSERT_NE(animate, nullptr);
        EXPECT_EQ(animate->getAnimation()->getLoops(), c.loops);
        EXPECT_EQ(animate->getAnimation()->getFrames().size(), 4u);
        EXPECT_FLOAT_EQ(animate->getAnimation()->getDelayPerUnit(), c.duration / (4.0f * c.loops));
        EXPECT_TRUE(animate->getAnimation()->getRestoreOriginalFrame());
    }
}

TEST_F(CharaTest, FiniteStepingEndsOnTheFrameShownBefore) {
    CharaYB* hero = CharaYB::create();
    scene()->addChild(hero);
    hero->m_lDir = 4;
    hero->runAction(hero->steping(0, 1.0f));
    tick(7);
    expectRect(hero->getTextureRect(), cell(1, 1));  // within the second twelfth of a second
    tick(60);
    EXPECT_EQ(hero->getNumberOfRunningActions(), 0u);
    expectRect(hero->getTextureRect(), cell(1, 0));
}

TEST_F(CharaTest, WithoutTheAtlasFrameStepingStillGivesAnAction) {
    eng::Director::getInstance()->getSpriteFrameCache()->removeSpriteFrames();
    CharaYB* hero = CharaYB::create();
    ASSERT_NE(hero, nullptr);
    scene()->addChild(hero);
    hero->runAction(hero->steping(0, 0));
    tick(30);  // an empty endless loop must not hang the frame
    EXPECT_EQ(hero->getNumberOfRunningActions(), 1u);
    EXPECT_NE(hero->steping(0, 1.0f), nullptr);
}

TEST(CharaGeometry, DurationReplacesZeroSpeedAndZeroResult) {
    EXPECT_FLOAT_EQ(Chara::getDur(10, 0), 100.0f);
    EXPECT_FLOAT_EQ(Chara::getDur(0, 5), 0.1f);
    EXPECT_FLOAT_EQ(Chara::getDur(3, 2), 1.5f);
}

TEST(CharaGeometry, PositionDeltaByBearingOrMathAngle) {
    struct Case {
        float angle;
        bool bearing;
        double x, y;
    };
    const Case cases[] = {{90, true, 10, 0}, {90, false, 0, 10}, {0, true, 0, 10},
                          {180, true, 0, -10}, {45, false, 7.0710678, 7.0710678}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const eng::Vec2 p = getPositionDelta(eng::Vec2(1, 2), 10, c.angle, c.bearing);
        EXPECT_NEAR(p.x, 1 + c.x, 1e-5);
        EXPECT_NEAR(p.y, 2 + c.y, 1e-5);
    }
    // The float result of the double computation with the short value of pi.
    const double r = 90.0 * 0.017453292;
    const eng::Vec2 p = getPositionDelta(eng::Vec2(0, 0), 10, 90, false);
    EXPECT_EQ(p.x, static_cast<float>(10.0 * std::cos(r)));
    EXPECT_EQ(p.y, static_cast<float>(10.0 * std::sin(r)));
}

}  // namespace
