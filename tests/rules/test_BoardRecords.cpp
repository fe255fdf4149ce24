// The board records: cell order and equality, and the resets of ObjectEx and MoveInfo.
#include <gtest/gtest.h>

#include <map>

#include "rules/MoveInfo.h"
#include "rules/ObjectEx.h"
#include "rules/PosEx.h"

TEST(PosEx, OrdersByRowThenColumn) {
    EXPECT_TRUE(PosEx(9, 0) < PosEx(0, 1));
    EXPECT_FALSE(PosEx(0, 1) < PosEx(9, 0));
    EXPECT_TRUE(PosEx(2, 3) < PosEx(3, 3));
    EXPECT_FALSE(PosEx(3, 3) < PosEx(3, 3));

    std::map<PosEx, int> cells{{PosEx(0, 1), 2}, {PosEx(9, 0), 1}, {PosEx(5, 1), 3}};
    std::vector<int> order;
    for (const auto& entry : cells) order.push_back(entry.second);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(PosEx, CompareSetAndClear) {
    PosEx p;
    p.set(4, 7);
    EXPECT_EQ(p, PosEx(4, 7));
    EXPECT_NE(p, PosEx(7, 4));
    EXPECT_NE(p, PosEx(4, 8));
    p.clear();
    EXPECT_EQ(p, PosEx(0, 0));
}

TEST(BoardRecords, ClearResetsEveryField) {
    ObjectEx obj;
    obj.pos.set(3, 4);
    obj.posHome.set(5, 6);
    obj.pSprite = reinterpret_cast<eng::Sprite*>(&obj);
    obj.lKind = kObjectKindRubble;
    obj.clear();
    EXPECT_EQ(obj.pos, PosEx(0, 0));
    EXPECT_EQ(obj.posHome, PosEx(0, 0));
    EXPECT_EQ(obj.pSprite, nullptr);
    EXPECT_EQ(obj.lKind, kObjectKindRock);

    MoveInfo mv;
    mv.posFrom.set(1, 2);
    mv.posTo.set(2, 2);
    mv.aryPath = {PosEx(2, 2)};
    mv.bezier.endPosition = eng::Vec2(5, 5);
    mv.bezier.controlPoint2 = eng::Vec2(1, 1);
    mv.aryPathObj = {PosEx(3, 2)};
    mv.lStepObj = 1;
    mv.posFromObj.set(2, 2);
    mv.posToObj.set(3, 2);
    mv.bBlockObj = true;
    mv.clear();
    EXPECT_EQ(mv.posFrom, PosEx(0, 0));
    EXPECT_EQ(mv.posTo, PosEx(0, 0));
    EXPECT_TRUE(mv.aryPath.empty());
    EXPECT_EQ(mv.bezier.endPosition, eng::Vec2());
    EXPECT_EQ(mv.bezier.controlPoint2, eng::Vec2());
    EXPECT_TRUE(mv.aryPathObj.empty());
    EXPECT_EQ(mv.lStepObj, 0);
    EXPECT_EQ(mv.posFromObj, PosEx(0, 0));
    EXPECT_EQ(mv.posToObj, PosEx(0, 0));
    EXPECT_FALSE(mv.bBlockObj);
}
