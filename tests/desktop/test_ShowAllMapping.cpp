// The show-all mapping between frame pixels and design points.
#include "desktop/sdl/ShowAllMapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using desktop::ShowAllMapping;
using eng::Vec2;

// The scale is the smaller of width / 640 and height / 960, and the spare pixels are split between
// two borders. For 1920 × 1080 that is min(3, 1.125), a viewport 720 wide and (1920 − 720) / 2 =
// 600 on the left. For 401 × 300 the 201 spare pixels split into 100 and 101.
TEST(ShowAllMapping, FitsTheWholeDesignAreaCentred) {
    struct Case {
        int w, h;
        float scale;
        desktop::PixelRect viewport;
    };
    const std::vector<Case> cases = {
        {640, 960, 1.0f, {0, 0, 640, 960}},
        {320, 480, 0.5f, {0, 0, 320, 480}},
        {1920, 1080, 1.125f, {600, 0, 720, 1080}},
        {640, 1136, 1.0f, {0, 88, 640, 960}},
        {401, 300, 0.3125f, {100, 0, 200, 300}},  // the odd pixel goes to the right border
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const ShowAllMapping m(c.w, c.h);
        EXPECT_FLOAT_EQ(m.getScale(), c.scale);
        EXPECT_EQ(m.getViewport().x, c.viewport.x);
        EXPECT_EQ(m.getViewport().y, c.viewport.y);
        EXPECT_EQ(m.getViewport().w, c.viewport.w);
        EXPECT_EQ(m.getViewport().h, c.viewport.h);
    }
}

TEST(ShowAllMapping, DesignPointsAndPixelsMapBothWays) {
    const ShowAllMapping m(1920, 1080);
    // Design origin is the bottom-left corner of the viewport; y turns over.
    EXPECT_EQ(m.designToPixel(Vec2(0, 0)), Vec2(600, 1080));
    EXPECT_EQ(m.designToPixel(Vec2(640, 960)), Vec2(1320, 0));
    // Going back: (960 − 600) / 1.125 = 320 and (1080 − 540) / 1.125 = 480.
    EXPECT_EQ(m.pixelToDesign(Vec2(960, 540)), Vec2(320, 480));
    const Vec2 p(123.5f, 777.25f);
    const Vec2 back = m.pixelToDesign(m.designToPixel(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
}

// The left and top edges belong to the viewport and the right and bottom ones don't: 600 is
// inside, 1320 = 600 + 720 is not.
TEST(ShowAllMapping, BordersAreOutsideTheViewport) {
    const ShowAllMapping m(1920, 1080);
    EXPECT_TRUE(m.isInViewport(Vec2(600, 0)));
    EXPECT_TRUE(m.isInViewport(Vec2(1319.5f, 1079.5f)));
    EXPECT_FALSE(m.isInViewport(Vec2(599.5f, 500)));
    EXPECT_FALSE(m.isInViewport(Vec2(1320, 500)));
    // Border pixels are still converted, without clamping: (100 − 600) / 1.125 is about −444.
    EXPECT_LT(m.pixelToDesign(Vec2(100, 500)).x, 0.0f);
}

// One side of zero or less is enough to make the frame empty, as with 0 × 600.
TEST(ShowAllMapping, AnEmptyFrameShowsNothing) {
    for (const auto& size : {std::pair<int, int>{0, 0}, {0, 600}, {-5, 10}}) {
        const ShowAllMapping m(size.first, size.second);
        EXPECT_TRUE(m.isEmpty());
        EXPECT_FALSE(m.isInViewport(Vec2(0, 0)));
        EXPECT_EQ(m.pixelToDesign(Vec2(10, 10)), Vec2(0, 0));  // no division by zero
    }
}

}  // namespace

namespace {

TEST(ShowAllMapping, WholeNumberScaleIsTheLargestThatFitsCentred) {
    struct Case {
        int w, h;
        float scale;
        desktop::PixelRect viewport;
    };
    const std::vector<Case> cases = {
        {1920, 1080, 1.0f, {640, 60, 640, 960}},     // 1.125 fits: 1 is the whole number
        {1920, 1920, 2.0f, {320, 0, 1280, 1920}},
        {2560, 2000, 2.0f, {640, 40, 1280, 1920}},
        {640, 960, 1.0f, {0, 0, 640, 960}},
        {320, 480, 0.5f, {0, 0, 320, 480}},          // smaller than the design area: the plain fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const ShowAllMapping m = ShowAllMapping::wholeNumberScale(c.w, c.h);
        EXPECT_FLOAT_EQ(m.getScale(), c.scale);
        EXPECT_EQ(m.getViewport().x, c.viewport.x);
        EXPECT_EQ(m.getViewport().y, c.viewport.y);
        EXPECT_EQ(m.getViewport().w, c.viewport.w);
        EXPECT_EQ(m.getViewport().h, c.viewport.h);
        EXPECT_EQ(m.pixelToDesign(m.designToPixel(Vec2(100, 200))), Vec2(100, 200));
    }
}

}  // namespace
