// The layout-grid functions: exact float results, including the cases where
// the two centre formulas part in the last bit.
#include <gtest/gtest.h>

#include "widgets/LayoutGrid.h"

TEST(LayoutGrid, CentresAndSizesOnTheDesignWidth) {
    EXPECT_EQ(getGlidPos(640.0f, 10, 0), 32.0f);
    EXPECT_EQ(getGlidPos(640.0f, 10, 1), 96.0f);
    EXPECT_EQ(getGlidPos2(640.0f, 3, 1), 320.0f);
    EXPECT_EQ(getGlidPos2(860.0f, 15, 0), 860.0f / 30.0f);
    EXPECT_EQ(getGlidSize(640.0f, 10), 64.0f);
}

TEST(LayoutGrid, OrderOfOperationsDecidesTheLastBit) {
    struct Case { float total; int n; int i; float pos; float pos2; };
    const Case cases[] = {
        {720.0f, 7, 3, 360.0f, 0x1.67fffep+8f},
        {1080.0f, 7, 3, 540.0f, 0x1.0e0002p+9f},
        {720.0f, 7, 1, 0x1.34924ap+7f, 0x1.349248p+7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " / " << c.n << " cell " << c.i);
        EXPECT_EQ(getGlidPos(c.total, c.n, c.i), c.pos);
        EXPECT_EQ(getGlidPos2(c.total, c.n, c.i), c.pos2);
    }
}
