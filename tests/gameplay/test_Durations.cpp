// How long each movement lasts, to the frame. The other movement tests wait
// until a step is over; these tables fix when it is over and where a moving
// piece is part-way, so a bump, a half step, an arc half, a held object's move
// or a fall that runs a little longer or shorter fails here. At 60 frames a
// second: a straight step is two halves of 0.15 s, an arc two halves of
// 0.2355 s (each half is an action of its own, so each ends on a whole frame),
// a bump 0.15 s of walking and 0.15 s of jumping back, a held object's
// straight move 0.3 s, and a fall the step, a slide of 16 points at 100
// points a second and a 2 s spin.
#include <gtest/gtest.h>

#include <cmath>

#include "GameplayHarness.h"
#include "engine/scene/Sprite.h"
#include "widgets/Chara.h"

namespace {

enum class Probe {
    StepOver,     // the hero runs no step action any more
    ObjectStill,  // the held object runs no move any more
    LivesGone,    // the life count has reached 0 (the end of a fall's spin)
};

bool holds(const SceneGameDev& game, Probe probe, eng::Sprite* object) {
    switch (probe) {
    case Probe::StepOver:
        return !game.isStepRunning();
    case Probe::ObjectStill:
        return object && object->getActionByTag(SceneGame::kTagStep) == nullptr;
    case Probe::LivesGone:
        return game.m_lLife == 0;
    }
    return false;
}

struct DurationCase {
    const char* what;
    PosEx hero;
    int32_t dir;
    std::vector<PosEx> rocks;  // the first one is held before the step
    int32_t code;
    Probe probe;
    int frame;  // the first frame after the step began on which the probe holds
};

// The development map has walls at (4, 5) and (6, 8) and pits at (8, 3), (2, 7) and (7, 5).
const DurationCase kEnds[] = {
    {"straight step", PosEx(3, 3), kDirUp, {}, 1, Probe::StepOver, 18},
    {"arc", PosEx(3, 3), kDirUp, {}, 2, Probe::StepOver, 30},
    {"bump", PosEx(3, 5), kDirRight, {}, 1, Probe::StepOver, 18},
    {"held object's straight move", PosEx(3, 2), kDirUp, {PosEx(3, 3)}, 1, Probe::ObjectStill, 18},
    {"fall on arrival", PosEx(7, 4), kDirUp, {}, 1, Probe::LivesGone, 148},
};

constexpr double kFrame = 1.0 / 60.0;
constexpr double kArcHalf = 0.2355;
constexpr double kHeldMove = 0.3;

// Builds the stage, grabs the first rock if any, and starts the step.
SceneGameDev* startStep(GameplayHarness& h, const DurationCase& c, eng::Sprite*& object) {
    DevStageSetup setup;
    setup.posHero = c.hero;
    setup.lDir = c.dir;
    setup.aryRock = c.rocks;
    SceneGameDev* game = h.start(setup);
    if (!game) return nullptr;
    object = nullptr;
    if (!c.rocks.empty()) {
        game->menuCallbackCatch(nullptr);
        if (!game->m_pCatch) return nullptr;
        object = game->m_pCatch->pSprite;
    }
    game->m_lKey = c.code;
    h.frames(1);
    game->m_lKey = 0;
    return game->isStepRunning() ? game : nullptr;
}

// A cubic curve whose first control point is its start, as the arc halves are.
eng::Vec2 curvePoint(eng::Vec2 p0, eng::Vec2 p2, eng::Vec2 p3, double t) {
    const double u = 1.0 - t;
    const double a = u * u * u + 3 * u * u * t;
    const double b = 3 * u * t * t;
    const double d = t * t * t;
    return eng::Vec2(static_cast<float>(a * p0.x + b * p2.x + d * p3.x),
                     static_cast<float>(a * p0.y + b * p2.y + d * p3.y));
}

}  // namespace

TEST(Durations, EachMovementEndsOnItsFrame) {
    for (const DurationCase& c : kEnds) {
        SCOPED_TRACE(c.what);
        GameplayHarness h;
        eng::Sprite* object = nullptr;
        SceneGameDev* game = startStep(h, c, object);
        ASSERT_NE(game, nullptr);
        int frame = 0;
        while (frame < 300 && !holds(*game, c.probe, object)) {
            h.frames(1);
            ++frame;
        }
        EXPECT_EQ(frame, c.frame);
    }
}

// Where a piece is part-way through its move shows its duration even where the
// step's end does not (an arc half of 0.25 s also ends on frame 15).
TEST(Durations, PiecesArePartWayAtTheirTimeShare) {
    {
        SCOPED_TRACE("arc half");
        GameplayHarness h;
        eng::Sprite* object = nullptr;
        // Facing up at (3, 3), RFront swings around (4, 3) from 180 degrees on.
        SceneGameDev* game = startStep(h, {"arc", PosEx(3, 3), kDirUp, {}, 2, Probe::StepOver, 0}, object);
        ASSERT_NE(game, nullptr);
        h.frames(7);
        const eng::Vec2 pivot(256, 208);
        const double rad = 3.14159265358979 / 180.0;
        const eng::Vec2 start(192, 208);
        const eng::Vec2 control(pivot.x + 64 * std::cos(157.5 * rad), pivot.y + 64 * std::sin(157.5 * rad));
        const eng::Vec2 end(pivot.x + 64 * std::cos(135 * rad), pivot.y + 64 * std::sin(135 * rad));
        const eng::Vec2 want = curvePoint(start, control, end, 7 * kFrame / kArcHalf);
        EXPECT_NEAR(game->m_pYB->getPosition().x, want.x, 0.05f);
        EXPECT_NEAR(game->m_pYB->getPosition().y, want.y, 0.05f);
    }
    {
        SCOPED_TRACE("held object's straight move");
        GameplayHarness h;
        eng::Sprite* object = nullptr;
        SceneGameDev* game =
            startStep(h, {"held", PosEx(3, 2), kDirUp, {PosEx(3, 3)}, 1, Probe::ObjectStill, 0}, object);
        ASSERT_NE(game, nullptr);
        ASSERT_NE(object, nullptr);
        h.frames(9);
        // From the centre of (3, 3) to the centre of (3, 4), linearly.
        EXPECT_NEAR(object->getPosition().y, 192 + 64 * (9 * kFrame / kHeldMove), 0.05f);
        EXPECT_FLOAT_EQ(object->getPosition().x, 192.0f);
    }
}
