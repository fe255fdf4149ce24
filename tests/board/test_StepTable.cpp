// The step table for every pad move and facing, and the curve of an arc.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "board/BoardGeometry.h"
#include "rules/BoardRules.h"
#include "rules/StepTable.h"

namespace {

// One row of the table. The paths list the cells entered, in order and without the start cell: one
// cell for a straight step, the corner and then the target for an arc.
struct StepCase {
    int32_t dir;
    PadMove move;
    std::vector<PosEx> hero;
    // Path of an object held in front. In the three backward moves it begins with (5, 5), the cell
    // the hero is leaving.
    std::vector<PosEx> object;
    int32_t newDir;
    PosEx pivot;     // arcs only
    // Degrees around the pivot at which the hero starts, with 0 to the right and 90 above. Seen
    // from pivot (6, 5) the hero at (5, 5) is on the left, hence 180.
    float angle;     // arcs only
    // For arcs, 1 means that the angle grows and -1 that it shrinks. RFront facing up goes from
    // 180 down to 90, which puts the hero above the pivot (6, 5), on (6, 6).
    int32_t sign;    // 0 for straight steps
};

// From (5, 5), worked out by hand on the grid.
const StepCase kSteps[] = {
    {kDirUp, PadMove::Front, {{5, 6}}, {{5, 7}}, kDirUp, {}, 0, 0},
    {kDirUp, PadMove::Back, {{5, 4}}, {{5, 5}}, kDirUp, {}, 0, 0},
    {kDirUp, PadMove::RFront, {{5, 6}, {6, 6}}, {{6, 6}, {7, 6}}, kDirRight, {6, 5}, 180, -1},
    {kDirUp, PadMove::LFront, {{5, 6}, {4, 6}}, {{4, 6}, {3, 6}}, kDirLeft, {4, 5}, 0, 1},
    {kDirUp, PadMove::RBack, {{5, 4}, {6, 4}}, {{5, 5}, {5, 4}}, kDirLeft, {6, 5}, 180, 1},
    {kDirUp, PadMove::LBack, {{5, 4}, {4, 4}}, {{5, 5}, {5, 4}}, kDirRight, {4, 5}, 0, -1},

    {kDirDown, PadMove::Front, {{5, 4}}, {{5, 3}}, kDirDown, {}, 0, 0},
    {kDirDown, PadMove::Back, {{5, 6}}, {{5, 5}}, kDirDown, {}, 0, 0},
    {kDirDown, PadMove::RFront, {{5, 4}, {4, 4}}, {{4, 4}, {3, 4}}, kDirLeft, {4, 5}, 0, -1},
    {kDirDown, PadMove::LFront, {{5, 4}, {6, 4}}, {{6, 4}, {7, 4}}, kDirRight, {6, 5}, 180, 1},
    {kDirDown, PadMove::RBack, {{5, 6}, {4, 6}}, {{5, 5}, {5, 6}}, kDirRight, {4, 5}, 0, 1},
    {kDirDown, PadMove::LBack, {{5, 6}, {6, 6}}, {{5, 5}, {5, 6}}, kDirLeft, {6, 5}, 180, -1},

    {kDirRight, PadMove::Front, {{6, 5}}, {{7, 5}}, kDirRight, {}, 0, 0},
    {kDirRight, PadMove::Back, {{4, 5}}, {{5, 5}}, kDirRight, {}, 0, 0},
    {kDirRight, PadMove::RFront, {{6, 5}, {6, 4}}, {{6, 4}, {6, 3}}, kDirDown, {5, 4}, 90, -1},
    {kDirRight, PadMove::LFront, {{6, 5}, {6, 6}}, {{6, 6}, {6, 7}}, kDirUp, {5, 6}, 270, 1},
    {kDirRight, PadMove::RBack, {{4, 5}, {4, 4}}, {{5, 5}, {4, 5}}, kDirUp, {5, 4}, 90, 1},
    {kDirRight, PadMove::LBack, {{4, 5}, {4, 6}}, {{5, 5}, {4, 5}}, kDirDown, {5, 6}, 270, -1},

    {kDirLeft, PadMove::Front, {{4, 5}}, {{3, 5}}, kDirLeft, {}, 0, 0},
    {kDirLeft, PadMove::Back, {{6, 5}}, {{5, 5}}, kDirLeft, {}, 0, 0},
    {kDirLeft, PadMove::RFront, {{4, 5}, {4, 6}}, {{4, 6}, {4, 7}}, kDirUp, {5, 6}, 270, -1},
    {kDirLeft, PadMove::LFront, {{4, 5}, {4, 4}}, {{4, 4}, {4, 3}}, kDirDown, {5, 4}, 90, 1},
    {kDirLeft, PadMove::RBack, {{6, 5}, {6, 6}}, {{5, 5}, {6, 5}}, kDirDown, {5, 6}, 270, 1},
    {kDirLeft, PadMove::LBack, {{6, 5}, {6, 4}}, {{5, 5}, {6, 5}}, kDirUp, {5, 4}, 90, -1},
};

// The expected points come from separate sine and cosine calls, so the last bits may differ; a
// thousandth of a unit absorbs that rounding.
void expectNear(const eng::Vec2& got, float x, float y) {
    EXPECT_NEAR(got.x, x, 1e-3f);
    EXPECT_NEAR(got.y, y, 1e-3f);
}

}  // namespace

TEST(StepTable, EveryMoveAndFacing) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(testing::Message() << "facing " << c.dir << ", move " << static_cast<int>(c.move));
        // planStep gets no board and no held object, so it plans the object's path in any case and
        // cannot tell whether a cell is blocked.
        const StepPlan plan = planStep(PosEx(5, 5), c.dir, c.move);
        EXPECT_EQ(plan.aryPath, c.hero);
        EXPECT_EQ(plan.aryPathObj, c.object);
        EXPECT_EQ(plan.lNewDir, c.newDir);
        EXPECT_EQ(plan.bArc, c.sign != 0);
        // Pivot, angle and sign describe a turn, so the table's zeros for straight steps are
        // placeholders and are not compared.
        if (plan.bArc) {
            EXPECT_EQ(plan.posPivot, c.pivot);
            EXPECT_EQ(plan.fStartAngle, c.angle);
            EXPECT_EQ(plan.lSign, c.sign);
            // Hero and object turn as one piece: the object ends in front again.
            EXPECT_EQ(getPosFront(plan.aryPath.back(), plan.lNewDir), plan.aryPathObj.back());
        }
    }
}

TEST(StepTable, UnknownFacingCountsAsRightAndUnknownPadIsNone) {
    EXPECT_EQ(planStep(PosEx(5, 5), 9, PadMove::RFront).aryPath, planStep(PosEx(5, 5), kDirRight, PadMove::RFront).aryPath);
    EXPECT_EQ(padMoveFromCode(4), PadMove::Back);
    EXPECT_EQ(padMoveFromCode(0), PadMove::None);
    EXPECT_EQ(padMoveFromCode(7), PadMove::None);
    // The plan for None has an empty path. Code that takes aryPath.back() has to rule this case
    // out first, since back() on an empty vector is undefined.
    EXPECT_TRUE(planStep(PosEx(5, 5), kDirUp, PadMove::None).aryPath.empty());
}

TEST(StepTable, ArcCurveHasAControlPointEvery22AndAHalfDegrees) {
    // The curve is built from cell positions, which depend on this global, so the test sets it
    // itself and does not rely on another test having run.
    g_lTileLen = 64;
    // Facing up at (4, 4), RFront swings around (5, 4) from 180 to 90 degrees.
    const StepPlan plan = planStep(PosEx(4, 4), kDirUp, PadMove::RFront);
    const ArcCurve curve = getArcCurve(640.0f, plan, PosEx(4, 4));
    // The pivot cell's position: x = 5 * 64 = 320, and y = 4 * 64 + 16 = 272 on the next line.
    const float px = 320.0f;
    const float py = 272.0f;
    // The radius is one cell, 64. Going from 180 to 90 degrees, the points lie at 157.5, 135,
    // 112.5 and 90; sine and cosine of 22.5 serve for both 157.5 and 112.5 with their roles
    // swapped.
    const float c225 = 64.0f * std::cos(22.5f * 3.14159265f / 180.0f);  // 59.13
    const float s225 = 64.0f * std::sin(22.5f * 3.14159265f / 180.0f);  // 24.49
    const float c45 = 64.0f * std::sqrt(0.5f);                         // 45.25
    expectNear(curve.pivot, px, py);
    expectNear(curve.first.controlPoint1, 256.0f, 272.0f);  // the hero's standing point
    expectNear(curve.first.controlPoint2, px - c225, py + s225);
    expectNear(curve.first.endPosition, px - c45, py + c45);
    // The second half begins exactly where the first one ends, at 135 degrees, so the hero does
    // not jump between the two curves.
    expectNear(curve.second.controlPoint1, px - c45, py + c45);
    expectNear(curve.second.controlPoint2, px - s225, py + c225);
    expectNear(curve.second.endPosition, 320.0f, 336.0f);  // standing point of (5, 5)
}

TEST(StepTable, EveryArcEndsOnItsTargetsStandingPoint) {
    g_lTileLen = 64;
    for (const StepCase& c : kSteps) {
        // Straight steps have no pivot to swing around, so the curve is asked for arcs only.
        if (c.sign == 0) continue;
        SCOPED_TRACE(testing::Message() << "facing " << c.dir << ", move " << static_cast<int>(c.move));
        const StepPlan plan = planStep(PosEx(5, 5), c.dir, c.move);
        const ArcCurve curve = getArcCurve(640.0f, plan, PosEx(5, 5));
        const eng::Vec2 target = getPosEx(640.0f, plan.aryPath.back());
        expectNear(curve.second.endPosition, target.x, target.y);
        // The start angle's point is where the hero stands at the start.
        const eng::Vec2 start = getArcPoint(curve.pivot, plan.fStartAngle);
        // Ties the start angle to the start cell: a wrong angle in the plan would make the hero
        // jump as the arc begins, even if the path cells were right.
        expectNear(start, curve.first.controlPoint1.x, curve.first.controlPoint1.y);
    }
}
