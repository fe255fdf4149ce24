// Random, randomPosEx and randomDir, with the clock pinned so runs repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/platform/Random.h"
#include "rules/BoardRandom.h"

namespace {

int64_t g_pinnedSeconds = 0;
int64_t pinnedClock() { return g_pinnedSeconds; }

class BoardRandomTest : public testing::Test {
protected:
    void SetUp() override { setRandomClock(&pinnedClock); }
    void TearDown() override { setRandomClock(nullptr); }
};

std::vector<PosEx> rowOfCells(int count) {
    std::vector<PosEx> cells;
    for (int i = 0; i < count; ++i) cells.emplace_back(i, 1);
    return cells;
}

bool isPermutationOfRow(std::vector<PosEx> cells, int count) {
    std::sort(cells.begin(), cells.end());
    return cells == rowOfCells(count);
}

}  // namespace

TEST_F(BoardRandomTest, SameSecondGivesSameSequenceAndIndicesStayInRange) {
    g_pinnedSeconds = 1700000000;
    Random a;
    std::vector<uint32_t> first;
    for (uint32_t n = 1; n <= 200; ++n) first.push_back(a(n));
    Random b;
    for (uint32_t n = 1; n <= 200; ++n) {
        EXPECT_EQ(b(n), first[n - 1]);
        EXPECT_LT(first[n - 1], n);
    }
    g_pinnedSeconds = 1700000001;
    Random c;
    std::vector<uint32_t> other;
    for (uint32_t n = 1; n <= 200; ++n) other.push_back(c(n));
    EXPECT_NE(other, first);
}

TEST_F(BoardRandomTest, EmptyRangeGivesZero) {
    g_pinnedSeconds = 12345;
    Random r;
    EXPECT_EQ(r(0), 0u);
}

TEST_F(BoardRandomTest, TopDrawStillLandsInsideTheRange) {
    // From this seed the draw after the discarded one is 2^31 - 1, the
    // largest the generator gives.
    const int64_t seed = 1496188661;
    eng::seedLcg48(seed);
    eng::nextLcg48();
    ASSERT_EQ(eng::nextLcg48(), 2147483647);

    g_pinnedSeconds = seed;
    Random r;
    EXPECT_EQ(r(10), 9u);
}

TEST_F(BoardRandomTest, RandomPosExKeepsTheFirstNOfAShuffle) {
    g_pinnedSeconds = 99;
    std::vector<PosEx> all = rowOfCells(8);
    randomPosEx(all, 20);
    ASSERT_EQ(all.size(), 8u);
    EXPECT_TRUE(isPermutationOfRow(all, 8));

    std::vector<PosEx> some = rowOfCells(8);
    randomPosEx(some, 3);
    ASSERT_EQ(some.size(), 3u);
    // Same second, same shuffle: the kept cells are the head of the full one.
    EXPECT_TRUE(std::equal(some.begin(), some.end(), all.begin()));

    std::vector<PosEx> none = rowOfCells(4);
    randomPosEx(none, 0);
    EXPECT_TRUE(none.empty());
    randomPosEx(none, 5);
    EXPECT_TRUE(none.empty());
}

TEST_F(BoardRandomTest, ShuffleMovesEveryCellEverywhere) {
    // Over many seconds each cell turns up in each place: the swap reaches the
    // whole list, the first cell included.
    std::set<std::pair<int, int>> seen;
    for (int64_t second = 0; second < 400; ++second) {
        g_pinnedSeconds = second;
        std::vector<PosEx> cells = rowOfCells(4);
        randomPosEx(cells, 4);
        for (int place = 0; place < 4; ++place) seen.insert({cells[static_cast<size_t>(place)].x, place});
    }
    EXPECT_EQ(seen.size(), 16u);
}

TEST(BoardRandom, RandomDirGivesTheFirstThreeFacings) {
    eng::seedUniform(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 300; ++i) {
        const int32_t dir = randomDir();
        EXPECT_GE(dir, 1);
        EXPECT_LE(dir, 3);
        seen.insert(dir);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
}
