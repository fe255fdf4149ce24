/*
 * Runs the rectangle, point and size parsers over tables of accepted and rejected texts. Outputs
 * start with marker values, so a rejected text must both return false and leave its output as it
 * was.
 */
#include "engine/assets/GeometryText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RectCase {
    std::string text;
    bool ok;
    eng::Rect expected;
};

TEST(GeometryText, rectangles) {
    // Spaces may surround braces, commas and numbers, and 1e2 reads as 100. The last text is 13
    // characters plus a counted zero byte, so a parser that stops at the zero would wrongly accept
    // it.
    const RectCase cases[] = {
        {"{{130,64},{24,30}}", true, {130, 64, 24, 30}},
        {" { { 40 , 8 } , { 20 , 10 } } ", true, {40, 8, 20, 10}},
        {"{{-1.5,2.25},{0,1e2}}", true, {-1.5f, 2.25f, 0, 100}},
        {"", false, {}},
        {"{", false, {}},
        {"{{130,64},{24,30}", false, {}},
        {"{{130,64},{24}}", false, {}},
        {"{{130,64}{24,30}}", false, {}},
        {"{{130,64},{24,30}}x", false, {}},
        {"{{a,64},{24,30}}", false, {}},
        {"{{130,64},{24,nan}}", false, {}},
        {"{{130,64},{24,inf}}", false, {}},
        {"{130,64,24,30}", false, {}},
        {"{{130,64},{24,30}},{1,1}", false, {}},
        {std::string("{{1,2},{3,4}}\0", 14), false, {}},
    };
    for (const RectCase& c : cases) {
        // No expected rectangle is made of 7s, so an untouched output cannot pass for a parsed
        // one.
        eng::Rect out(7, 7, 7, 7);
        EXPECT_EQ(eng::parseRect(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.expected : eng::Rect(7, 7, 7, 7)) << c.text;
    }
}

TEST(GeometryText, pointsAndSizes) {
    struct Case {
        std::string text;
        bool ok;
        float a, b;
    };
    // Points and sizes share one table because both take the same form. A leading minus is
    // accepted, a leading plus is not.
    const Case cases[] = {
        {"{0,0}", true, 0, 0},
        {"{-1.5,2}", true, -1.5f, 2},
        {"\t{ 3 ,\n4 }\r\n", true, 3, 4},
        {"{3}", false, 0, 0},
        {"{3,}", false, 0, 0},
        {"3,4", false, 0, 0},
        {"{3,4", false, 0, 0},
        {"{3,4}}", false, 0, 0},
        {"{{3,4}}", false, 0, 0},
        {"{+3,4}", false, 0, 0},
    };
    for (const Case& c : cases) {
        eng::Vec2 point(9, 9);
        eng::Size size(9, 9);
        EXPECT_EQ(eng::parsePoint(c.text, point), c.ok) << c.text;
        EXPECT_EQ(eng::parseSize(c.text, size), c.ok) << c.text;
        EXPECT_EQ(point, c.ok ? eng::Vec2(c.a, c.b) : eng::Vec2(9, 9)) << c.text;
        EXPECT_EQ(size, c.ok ? eng::Size(c.a, c.b) : eng::Size(9, 9)) << c.text;
    }
}

}  // namespace
