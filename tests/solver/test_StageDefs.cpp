// The stage set-up data: candidate lists, the empty-list fallback, the start
// board and the clear tests of the multi-pedestal stages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "rules/StageDefs.h"
#include "tests/solver/TextBoard.h"

namespace {

TileLayers allWalls() { return layersOf(std::vector<std::string>(11, std::string(11, '#'))); }

// Collects the log lines other than the tile queries' "MAP(...)" lines.
class LogCapture {
public:
    LogCapture() {
        m_prev = eng::setLogSink([this](const std::string& line) {
            if (line.rfind("MAP(", 0) != 0) lines.push_back(line);
        });
    }
    ~LogCapture() { eng::setLogSink(m_prev); }
    std::vector<std::string> lines;

private:
    eng::LogSink m_prev;
};

TEST(StageDefs, CatalogueOrderAndMaps) {
    ASSERT_EQ(stageDefs().size(), 14u);
    EXPECT_STREQ(stageDef(7)->ssId, "stg_c_naruto");
    EXPECT_STREQ(stageDef(8)->ssId, "stg_c_3");
    EXPECT_STREQ(stageDef(13)->ssMapFile, "image/cristal6.tmx");
    EXPECT_EQ(stageDef(0), nullptr);
    EXPECT_EQ(stageDef(15), nullptr);
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(stageDef(n)->lNo, n);
}

TEST(StageDefs, ReplayOnlyForStagesThatReadTheCount) {
    EXPECT_FALSE(isReplay(*stageDef(5), 0));
    EXPECT_TRUE(isReplay(*stageDef(5), 1));
    EXPECT_TRUE(isReplay(*stageDef(5), -1));  // a damaged count is no first play
    EXPECT_FALSE(isReplay(*stageDef(6), 3));  // stage 6 looks the same on every play
    // Stage 12 draws its cells on every play: the first play has a rule of its own.
    EXPECT_EQ(heroChoice(*stageDef(12), false).rule, CellRule::MovableRect);
    EXPECT_EQ(rockCount(*stageDef(12), false), 2);
    EXPECT_EQ(rockCount(*stageDef(14), true), 7);
    EXPECT_EQ(rockCount(*stageDef(1), true), 0);
}

TEST(StageDefs, EmptyReplayListFallsBackToTheFirstPlayCell) {
    const TileLayers walls = allWalls();
    LogCapture log;
    const StageDef& five = *stageDef(5);
    EXPECT_EQ(listHeroCells(five, true, walls), std::vector<PosEx>{PosEx(1, 1)});
    EXPECT_EQ(listRockCells(five, true, walls, PosEx(1, 1)), std::vector<PosEx>{PosEx(9, 1)});
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("listCandidates: "), std::string::npos);
    // Stage 12 has no fixed first-play cells; it falls back to cells of its own.
    EXPECT_EQ(listHeroCells(*stageDef(12), false, walls), std::vector<PosEx>{PosEx(5, 8)});
    EXPECT_EQ(listRockCells(*stageDef(12), false, walls, PosEx(5, 8)).size(), 2u);
}

TEST(StageDefs, MovableCandidatesSkipWallsPitsAndTheHerosCell) {
    std::vector<std::string> rows(11, std::string(11, '.'));
    rows[10 - 1][7] = '#';  // (7, 1)
    rows[10 - 2][8] = 'o';  // (8, 2)
    const TileLayers layers = layersOf(rows);
    LogCapture quiet;
    const std::vector<PosEx> cells = listRockCells(*stageDef(5), true, layers, PosEx(6, 1));
    EXPECT_EQ(cells.size(), 12u - 3u);
    for (const PosEx& p : {PosEx(7, 1), PosEx(8, 2), PosEx(6, 1)}) {
        EXPECT_EQ(std::count(cells.begin(), cells.end(), p), 0) << p.x << "," << p.y;
    }
    // The hero's rule runs with the hero still on its default cell (1, 1).
    const std::vector<PosEx> heroes = listHeroCells(*stageDef(5), true, layers);
    EXPECT_EQ(std::count(heroes.begin(), heroes.end(), PosEx(1, 1)), 0);
}

TEST(StageDefs, ManjiListStartsUncheckedAndLogsItsSize) {
    const TileLayers walls = allWalls();
    LogCapture log;
    const std::vector<PosEx> cells = listHeroCells(*stageDef(13), true, walls);
    EXPECT_EQ(cells, std::vector<PosEx>{PosEx(5, 5)});  // (5, 5) even in a wall
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[1]", "[1]", "[1]", "[1]"}));
}

TEST(StageDefs, TrashStartFillsRubbleAroundTheRocks) {
    const StageDef& trash = *stageDef(14);
    const std::vector<PosEx> rocks = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}};
    const BoardState s = makeStartState(trash, PosEx(5, 8), kDirDown, rocks);
    EXPECT_EQ(s.mapObject.size(), 36u);
    EXPECT_EQ(s.mapObject.at(PosEx(1, 1)).lKind, kObjectKindRock);
    EXPECT_EQ(s.mapObject.at(PosEx(8, 1)).lKind, kObjectKindRubble);
    EXPECT_EQ(s.mapObject.at(PosEx(9, 4)).lKind, kObjectKindRubble);
    EXPECT_EQ(s.posGoal, PosEx(0, 0));
    EXPECT_EQ(s.lLife, kLivesAtStart);
}

BoardState withObjects(const std::vector<std::pair<PosEx, int32_t>>& objects) {
    BoardState s;
    for (const auto& o : objects) {
        ObjectEx obj;
        obj.pos = o.first;
        obj.lKind = o.second;
        s.mapObject[o.first] = obj;
    }
    return s;
}

TEST(StageDefs, ClearTests) {
    const StageDef& toi = *stageDef(12);
    const StageDef& manji = *stageDef(13);
    const StageDef& trash = *stageDef(14);
    const int32_t rock = kObjectKindRock;
    const int32_t rubble = kObjectKindRubble;

    BoardState s = withObjects({{{3, 8}, rock}, {{7, 8}, rock}});
    EXPECT_TRUE(isStageClear(toi, s));
    s.lStatus = kStatusLost;
    EXPECT_FALSE(isStageClear(toi, s));
    s = withObjects({{{3, 8}, rock}, {{6, 8}, rock}});
    s.posYB = PosEx(7, 8);  // standing on a pedestal clears nothing
    EXPECT_FALSE(isStageClear(toi, s));

    EXPECT_TRUE(isStageClear(manji, withObjects({{{5, 6}, rock}, {{4, 5}, rock}, {{5, 4}, rock}, {{6, 5}, rock}})));
    EXPECT_FALSE(isStageClear(manji, withObjects({{{5, 6}, rock}, {{4, 5}, rock}, {{5, 4}, rock}, {{5, 5}, rock}})));

    std::vector<std::pair<PosEx, int32_t>> row;
    for (int32_t x = 2; x <= 8; ++x) row.push_back({{x, 8}, rock});
    EXPECT_TRUE(isStageClear(trash, withObjects(row)));
    row[3].second = rubble;  // rubble on a pedestal does not count
    EXPECT_FALSE(isStageClear(trash, withObjects(row)));

    // The base test: the rock on the goal, or without rocks the hero on it.
    const StageDef& one = *stageDef(1);
    BoardState walk = makeStartState(one, PosEx(5, 8), kDirUp, {});
    EXPECT_TRUE(isStageClear(one, walk));
    const StageDef& five = *stageDef(5);
    EXPECT_TRUE(isStageClear(five, makeStartState(five, PosEx(1, 1), kDirRight, {PosEx(2, 8)})));
    EXPECT_FALSE(isStageClear(five, makeStartState(five, PosEx(2, 8), kDirRight, {PosEx(9, 1)})));
}

}  // namespace
