// Where cells sit in the board layer, and the curves that carry the hero along
// a turning arc.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/ArcGeometry.h"
#include "gameplay/BoardGeometry.h"
#include "rules/BoardState.h"
#include "rules/StepTable.h"

namespace {

const int32_t kFacings[] = {kDirUp, kDirDown, kDirRight, kDirLeft};
const PadMove kArcMoves[] = {PadMove::RFront, PadMove::LFront, PadMove::RBack, PadMove::LBack};

void expectNear(const eng::Vec2& got, float x, float y) {
    EXPECT_NEAR(got.x, x, 1e-3f);
    EXPECT_NEAR(got.y, y, 1e-3f);
}

}  // namespace

TEST(BoardGeometry, CellPositionsOnTheDesignWidth) {
    EXPECT_EQ(computeTileLen(640.0f), 64);
    EXPECT_EQ(computeTileLen(725.0f), 72);  // 72.5 cut to 72
    g_lTileLen = 64;
    EXPECT_EQ(getPosEx(640.0f, 0, 0), eng::Vec2(0.0f, 16.0f));
    EXPECT_EQ(getPosEx(640.0f, 4, 7), eng::Vec2(256.0f, 464.0f));
    EXPECT_EQ(getPosEx2(640.0f, 10, 3), eng::Vec2(640.0f, 192.0f));
}

TEST(ArcGeometry, ArcCurveHasAControlPointEvery22AndAHalfDegrees) {
    g_lTileLen = 64;
    // Facing up at (4, 4), RFront swings around (5, 4) from 180 to 90 degrees.
    const StepPlan plan = planStep(PosEx(4, 4), kDirUp, PadMove::RFront);
    const ArcCurve curve = getArcCurve(640.0f, plan, PosEx(4, 4));
    const float px = 320.0f;
    const float py = 272.0f;
    const float c225 = 64.0f * std::cos(22.5f * 3.14159265f / 180.0f);  // 59.13
    const float s225 = 64.0f * std::sin(22.5f * 3.14159265f / 180.0f);  // 24.49
    const float c45 = 64.0f * std::sqrt(0.5f);                         // 45.25
    expectNear(curve.pivot, px, py);
    expectNear(curve.first.controlPoint1, 256.0f, 272.0f);  // the hero's standing point
    expectNear(curve.first.controlPoint2, px - c225, py + s225);
    expectNear(curve.first.endPosition, px - c45, py + c45);
    expectNear(curve.second.controlPoint1, px - c45, py + c45);
    expectNear(curve.second.controlPoint2, px - s225, py + c225);
    expectNear(curve.second.endPosition, 320.0f, 336.0f);  // standing point of (5, 5)
}

TEST(ArcGeometry, EveryArcEndsOnItsTargetsStandingPoint) {
    g_lTileLen = 64;
    for (const int32_t dir : kFacings) {
        for (const PadMove move : kArcMoves) {
            SCOPED_TRACE(testing::Message() << "facing " << dir << ", move " << static_cast<int>(move));
            const StepPlan plan = planStep(PosEx(5, 5), dir, move);
            const ArcCurve curve = getArcCurve(640.0f, plan, PosEx(5, 5));
            const eng::Vec2 target = getPosEx(640.0f, plan.aryPath.back());
            expectNear(curve.second.endPosition, target.x, target.y);
            // The start angle's point is where the hero stands at the start.
            const eng::Vec2 start = getArcPoint(curve.pivot, plan.fStartAngle);
            expectNear(start, curve.first.controlPoint1.x, curve.first.controlPoint1.y);
        }
    }
}
