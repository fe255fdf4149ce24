// The focus's rules on plain rectangles: the nearest spot in a direction on
// a grid and on a ragged layout, none past an edge, and the reading order
// that Tab follows, wrapping round at both ends.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/FocusMap.h"

using namespace eng;

namespace {

// A 3 × 2 grid of 100 × 50 buttons, 20 apart, indices row by row from the
// top (y grows up):  0 1 2 / 3 4 5
std::vector<Rect> grid() {
    std::vector<Rect> spots;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) spots.emplace_back(col * 120.0f, 200.0f - row * 70.0f, 100.0f, 50.0f);
    }
    return spots;
}

TEST(FocusMap, OnAGridEachDirectionReachesTheNeighbourOrNothing) {
    struct Case {
        size_t from;
        FocusDirection direction;
        int expected;
    };
    const Case cases[] = {
        {0, FocusDirection::Right, 1}, {1, FocusDirection::Right, 2}, {2, FocusDirection::Right, -1},
        {2, FocusDirection::Left, 1},  {0, FocusDirection::Left, -1}, {0, FocusDirection::Down, 3},
        {4, FocusDirection::Up, 1},    {1, FocusDirection::Up, -1},   {5, FocusDirection::Down, -1},
        {5, FocusDirection::Left, 4},
    };
    const std::vector<Rect> spots = grid();
    for (const Case& c : cases) {
        EXPECT_EQ(focusNeighbour(spots, c.from, c.direction), c.expected)
            << "from " << c.from << " direction " << static_cast<int>(c.direction);
    }
}

TEST(FocusMap, ASpotInLineWinsOverACloserOneBeside) {
    // A wide button; below it a small one far to the right but near, and
    // one straight below but further.
    const std::vector<Rect> spots = {Rect(0, 300, 200, 50), Rect(400, 240, 50, 50), Rect(50, 100, 100, 50)};
    EXPECT_EQ(focusNeighbour(spots, 0, FocusDirection::Down), 2);
    EXPECT_EQ(focusNeighbour(spots, 5, FocusDirection::Down), -1) << "an index past the end has no neighbour";
}

TEST(FocusMap, ReadingOrderGoesByRowsFromTheTopThenLeftToRight) {
    // Out of order, with one row's centres a little uneven.
    const std::vector<Rect> spots = {Rect(200, 10, 50, 50), Rect(0, 100, 50, 50), Rect(100, 108, 50, 50),
                                     Rect(0, 12, 50, 50)};
    EXPECT_EQ(focusReadingOrder(spots), (std::vector<size_t>{1, 2, 3, 0}));
    EXPECT_EQ(focusStepInReadingOrder(spots, 2, 1), 3u);
    EXPECT_EQ(focusStepInReadingOrder(spots, 0, 1), 1u) << "past the last back to the first";
    EXPECT_EQ(focusStepInReadingOrder(spots, 1, -1), 0u) << "before the first to the last";
}

}  // namespace
