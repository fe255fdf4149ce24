// The step table for every pad move and facing.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "rules/BoardRules.h"
#include "rules/StepTable.h"

namespace {

struct StepCase {
    int32_t dir;
    PadMove move;
    std::vector<PosEx> hero;
    std::vector<PosEx> object;
    int32_t newDir;
    PosEx pivot;     // arcs only
    float angle;     // arcs only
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

}  // namespace

TEST(StepTable, EveryMoveAndFacing) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(testing::Message() << "facing " << c.dir << ", move " << static_cast<int>(c.move));
        const StepPlan plan = planStep(PosEx(5, 5), c.dir, c.move);
        EXPECT_EQ(plan.aryPath, c.hero);
        EXPECT_EQ(plan.aryPathObj, c.object);
        EXPECT_EQ(plan.lNewDir, c.newDir);
        EXPECT_EQ(plan.bArc, c.sign != 0);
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
    EXPECT_TRUE(planStep(PosEx(5, 5), kDirUp, PadMove::None).aryPath.empty());
}
