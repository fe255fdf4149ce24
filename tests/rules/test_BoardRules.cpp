// Queries on a board at rest: tile lookups and their log lines, who may enter
// a cell, the cell in front, the free cells of a rectangle, cell positions.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "rules/BoardRules.h"

namespace {

// 13 x 13: larger than the board, so the board's own bounds must reject row
// and column 11. Map row 0 is board row 10.
TileLayers largeMap() {
    std::vector<std::string> rows(13, std::string(13, '.'));
    rows[10 - 5][7] = '#';  // wall at (7, 5)
    rows[10 - 6][2] = 'O';  // pit at (2, 6)
    return makeLayers(rows);
}

}  // namespace

TEST(BoardRules, GetGidReadsMapRowsFromTheTopAndLogsEachQuery) {
    TileLayers layers = openBoard();
    std::vector<uint32_t> gids(121, 0);
    gids[2 * 11 + 3] = 5u | 0x80000000u;  // map row 2 = board row 8, flipped
    layers.setLayer("Marks", gids);

    LogCapture log;
    EXPECT_EQ(getGID(layers, PosEx(3, 8), "Marks"), 5u);
    EXPECT_EQ(getGID(layers, PosEx(3, 2), "Marks"), 0u);
    EXPECT_EQ(getGID(layers, PosEx(3, 8), "Nothing"), 0u);
    EXPECT_EQ(getGID(layers, PosEx(-1, 8), "Marks"), 0u);
    EXPECT_EQ(getGID(layers, PosEx(3, 11), "Marks"), 0u);
    EXPECT_EQ(getGID(layers, PosEx(3, 8), "Marks", false), 5u);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"MAP( 3, 2)=  5", "MAP( 3, 8)=  0"}));
}

TEST(BoardRules, IsMoveOkPlayerKeepsToTheBoardAndItsFloor) {
    const TileLayers layers = largeMap();
    const BoardState state = makeState(PosEx(1, 1), kDirRight);
    struct Case { PosEx cell; bool ok; };
    const Case cases[] = {
        {{-1, 5}, false}, {{11, 5}, false}, {{5, 11}, false}, {{5, -1}, false},
        {{5, 5}, true},   {{0, 0}, true},   {{10, 10}, true},
        {{7, 5}, false},  // wall
        {{2, 6}, true},   // pits can be entered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.cell.x << ", " << c.cell.y << ")");
        EXPECT_EQ(isMoveOkPlayer(layers, state, c.cell), c.ok);
    }
}

TEST(BoardRules, OnlyTheHeldObjectLetsTheHeroIn) {
    const TileLayers layers = openBoard();
    BoardState state = makeState(PosEx(4, 4), kDirUp);
    addObject(state, PosEx(4, 5));
    addObject(state, PosEx(6, 6));
    EXPECT_FALSE(isMoveOkPlayer(layers, state, 4, 5));
    state.posCatch = PosEx(4, 5);
    EXPECT_TRUE(isMoveOkPlayer(layers, state, 4, 5));
    EXPECT_FALSE(isMoveOkPlayer(layers, state, 6, 6));
}

TEST(BoardRules, EachTileQueryOfIsMoveOkPlayerLogsOneLine) {
    const TileLayers layers = openBoard();
    const BoardState state = makeState(PosEx(1, 1), kDirRight);
    LogCapture log;
    isMoveOkPlayer(layers, state, 3, 4);
    isMoveOkPlayer(layers, state, 11, 4);  // off the board: no query
    isMoveOkPlayer(layers, state, 5, 5, false);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"MAP( 3, 6)=  7"}));
}

TEST(BoardRules, MapWithoutPitfallLayerHasNoPits) {
    std::vector<std::string> rows(11, std::string(11, 'O'));
    const TileLayers layers = makeLayers(rows, false);
    for (int32_t y = 0; y <= 10; ++y) {
        for (int32_t x = 0; x <= 10; ++x) {
            EXPECT_EQ(getGID(layers, PosEx(x, y), kLayerPitfall, false), 0u);
            EXPECT_FALSE(isPitfall(layers, PosEx(x, y), false));
        }
    }
}

TEST(BoardRules, GetPosFrontFollowsTheFacing) {
    struct Case { int32_t dir; PosEx front; };
    const Case cases[] = {
        {kDirUp, {3, 6}}, {kDirDown, {3, 4}}, {kDirRight, {4, 5}}, {kDirLeft, {2, 5}},
        {0, {4, 5}}, {7, {4, 5}},  // unknown codes count as right
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getPosFront(PosEx(3, 5), c.dir), c.front) << "facing " << c.dir;
    }

    const TileLayers layers = openBoard();
    const BoardState top = makeState(PosEx(3, 10), kDirUp);
    EXPECT_EQ(getPosFront(top), PosEx(3, 11));
    EXPECT_FALSE(isMoveOkPlayer(layers, top, getPosFront(top)));
}

TEST(BoardRules, GetMovableTileSkipsWallsPitsObjectsHeroAndGoal) {
    const TileLayers layers = openBoard({PosEx(2, 1)}, {PosEx(3, 2)});
    BoardState state = makeState(PosEx(1, 2), kDirRight);
    state.posGoal = PosEx(3, 1);
    addObject(state, PosEx(2, 2));

    std::vector<PosEx> out{PosEx(9, 9)};
    getMovableTile(layers, state, 0, 3, 1, 2, out, false);
    EXPECT_EQ(out, (std::vector<PosEx>{PosEx(9, 9), PosEx(0, 1), PosEx(1, 1), PosEx(0, 2)}));

    std::vector<PosEx> edge;
    getMovableTile(layers, state, 10, 11, -1, 0, edge, false);
    EXPECT_EQ(edge, (std::vector<PosEx>{PosEx(10, 0)}));
}

TEST(BoardRules, GraspableObjectInFront) {
    BoardState state = makeState(PosEx(4, 4), kDirDown);
    EXPECT_FALSE(isGraspableInFront(state));
    addObject(state, PosEx(4, 3));
    EXPECT_TRUE(isGraspableInFront(state));
    state.posCatch = PosEx(4, 3);
    EXPECT_FALSE(isGraspableInFront(state));
}
