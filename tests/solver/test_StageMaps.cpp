// The 14 stage maps against their stages' set-up data: the size and layers,
// every fixed cell on floor, every cell of an unchecked rectangle on floor
// without a pit, every replay candidate on floor without a pit, every
// pedestal reachable from the hero's start, and the rubble drawn on ground.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "rules/BoardRules.h"
#include "rules/StageDefs.h"
#include "tools/maps/MapTmx.h"
#include "tools/solver/StageBoard.h"
#include "tools/solver/StageStarts.h"

namespace {

// The range test comes first, so getGID is asked only about cells of the 11 by 11 board; a zero
// tile in the collision layer is a wall, any other is floor. The walk below relies on this: from
// (10, 5) it offers (11, 5), which is turned down before any layer is read. A pit still counts as
// floor here.
bool isFloor(const TileLayers& layers, const PosEx& p) {
    return p.x >= 0 && p.x <= 10 && p.y >= 0 && p.y <= 10 && getGID(layers, p, kLayerCollision, false) != 0;
}
bool isSafeFloor(const TileLayers& layers, const PosEx& p) {
    return isFloor(layers, p) && !isPitfall(layers, p, false);
}

// Cells the hero can walk to from start over floor without pits, ignoring objects.
std::set<PosEx> walkable(const TileLayers& layers, const PosEx& start) {
    // The start is taken as reached without a check of its own tile.
    std::set<PosEx> seen = {start};
    std::deque<PosEx> queue = {start};
    while (!queue.empty()) {
        const PosEx p = queue.front();
        queue.pop_front();
        for (const PosEx& q : {PosEx(p.x + 1, p.y), PosEx(p.x - 1, p.y), PosEx(p.x, p.y + 1), PosEx(p.x, p.y - 1)}) {
            // A cell is marked when it is queued, not when it is popped, so it enters the queue at
            // most once and the loop ends. From (5, 5) the cell (6, 5) is queued; when popped it
            // offers (5, 5) again, and the failed insert drops it.
            if (isSafeFloor(layers, q) && seen.insert(q).second) queue.push_back(q);
        }
    }
    return seen;
}

// The cells a rule names outright: fixed cells, one-of lists, the Manji start cell.
std::vector<PosEx> namedCells(const CellChoice& c) {
    // The rectangle rules give bounds instead of cells, so they yield an empty list here and are
    // covered by the tests on rectangles and candidates.
    if (c.rule == CellRule::Fixed || c.rule == CellRule::OneOf || c.rule == CellRule::ManjiList) return c.aryCell;
    return {};
}

// The parameter is the stage number. A failed ASSERT in SetUp keeps the test body from running, so
// the tests may use def and layers without checking them again.
class StageMap : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        def = stageDef(GetParam());
        ASSERT_NE(def, nullptr);
        std::string error;
        ASSERT_TRUE(solver::loadStageLayers(PETA_RESOURCES_DIR, *def, layers, error)) << error;
    }
    const StageDef* def = nullptr;
    TileLayers layers;
};

TEST_P(StageMap, IsElevenByElevenWithCollisionAndPitfall) {
    EXPECT_EQ(layers.lWidth, 11);
    EXPECT_EQ(layers.lHeight, 11);
    EXPECT_EQ(layers.mapLayer.count(kLayerCollision), 1u);
    EXPECT_EQ(layers.mapLayer.count(kLayerPitfall), 1u);
    EXPECT_EQ(layers.mapLayer.count("Ground"), 1u);
    // A pit is always floor the hero can enter (and fall into).
    for (int32_t y = 0; y <= 10; ++y) {
        for (int32_t x = 0; x <= 10; ++x) {
            if (isPitfall(layers, PosEx(x, y), false)) {
                EXPECT_TRUE(isFloor(layers, PosEx(x, y))) << x << "," << y;
            }
        }
    }
}

TEST_P(StageMap, NamedCellsAreFloor) {
    std::vector<PosEx> cells;
    for (const CellChoice* c : {&def->heroFirst, &def->heroReplay, &def->rockFirst, &def->rockReplay}) {
        const std::vector<PosEx> named = namedCells(*c);
        cells.insert(cells.end(), named.begin(), named.end());
    }
    cells.insert(cells.end(), def->aryPedestal.begin(), def->aryPedestal.end());
    if (def->posGoal) cells.push_back(*def->posGoal);
    // Fallback cells come into play only when a rule finds no free cell, so a good map would never
    // show a bad one; they are checked here for that reason.
    cells.push_back(def->posHeroFallback);
    cells.insert(cells.end(), def->aryRockFallback.begin(), def->aryRockFallback.end());
    for (const PosEx& p : cells) EXPECT_TRUE(isSafeFloor(layers, p)) << "(" << p.x << ", " << p.y << ")";
}

TEST_P(StageMap, UncheckedRectanglesAreFloorWithoutPits) {
    for (const CellChoice* c : {&def->heroFirst, &def->heroReplay, &def->rockFirst, &def->rockReplay}) {
        if (c->rule != CellRule::AnyRect) continue;
        // Both bounds belong to the rectangle: xMin 2 and xMax 4 check x = 2, 3 and 4.
        for (int32_t y = c->rect.yMin; y <= c->rect.yMax; ++y) {
            for (int32_t x = c->rect.xMin; x <= c->rect.xMax; ++x) {
                EXPECT_TRUE(isSafeFloor(layers, PosEx(x, y))) << "(" << x << ", " << y << ")";
            }
        }
    }
}

TEST_P(StageMap, EveryCandidateIsFloorWithoutPitAndNoListIsEmpty) {
    for (bool bReplay : {false, true}) {
        for (const PosEx& hero : listHeroCells(*def, bReplay, layers)) {
            EXPECT_TRUE(isSafeFloor(layers, hero)) << "hero (" << hero.x << ", " << hero.y << ")";
            if (rockCount(*def, bReplay) == 0) continue;
            // The rock list is built anew for each hero cell, because the hero's own cell is left
            // out of the movable candidates.
            const std::vector<PosEx> rocks = listRockCells(*def, bReplay, layers, hero);
            // Each rock needs a cell of its own, so a stage with two rocks needs at least two
            // candidates.
            EXPECT_GE(static_cast<int32_t>(rocks.size()), rockCount(*def, bReplay));
            for (const PosEx& rock : rocks) {
                EXPECT_TRUE(isSafeFloor(layers, rock)) << "rock (" << rock.x << ", " << rock.y << ")";
            }
        }
    }
    // The checked rules find free cells of their own: no fallback on a good map.
    for (const CellChoice* c : {&def->heroReplay, &def->rockReplay, &def->heroFirst}) {
        if (c->rule != CellRule::MovableRect) continue;
        std::vector<PosEx> out;
        BoardState empty;
        // The lists above may have been filled by the fallback, so their size does not show that
        // the rule found anything. Asking for the movable tiles directly, on a board without
        // objects, leaves the fallback out.
        getMovableTile(layers, empty, c->rect.xMin, c->rect.xMax, c->rect.yMin, c->rect.yMax, out, false);
        EXPECT_FALSE(out.empty());
    }
}

TEST_P(StageMap, EveryPedestalIsReachable) {
    const solver::StageStart start = solver::referenceStart(*def, layers);
    // Objects are ignored, so this shows only that the map joins the start to the pedestals, not
    // that a rock can be pushed there.
    const std::set<PosEx> reach = walkable(layers, start.posHero);
    for (const PosEx& p : def->aryPedestal) {
        EXPECT_EQ(reach.count(p), 1u) << "pedestal (" << p.x << ", " << p.y << ")";
    }
}

// The stage lays rubble on every free cell of its rectangle, walls included:
// there the map draws a rubble bed, so no rubble stands on a wall top.
TEST_P(StageMap, RubbleStandsOnGround) {
    if (!def->rectRubble) return;
    const CellRect& r = *def->rectRubble;
    for (int32_t y = r.yMin; y <= r.yMax; ++y) {
        for (int32_t x = r.xMin; x <= r.xMax; ++x) {
            if (isFloor(layers, PosEx(x, y))) continue;
            EXPECT_EQ(getGID(layers, PosEx(x, y), "Ground", false), maps::kGidFloorRubble)
                << "rubble on a wall at (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllStages, StageMap, ::testing::Range(1, kStageCount + 1));

TEST(StageBoard, MapWithoutPitfallLayerHasNoPits) {
    TileLayers layers;
    std::string error;
    ASSERT_TRUE(solver::loadLayers(std::string(PETA_SOLVER_DATA_DIR) + "/no_pitfall.tmx", layers, error)) << error;
    // Finding floor first shows that the collision layer was read, so the lack of pits below does
    // not come from an empty board.
    EXPECT_TRUE(isFloor(layers, PosEx(5, 5)));
    for (int32_t y = 0; y <= 10; ++y) {
        for (int32_t x = 0; x <= 10; ++x) EXPECT_FALSE(isPitfall(layers, PosEx(x, y), false));
    }
}

TEST(StageBoard, MissingMapIsAnError) {
    TileLayers layers;
    std::string error;
    EXPECT_FALSE(solver::loadLayers(std::string(PETA_SOLVER_DATA_DIR) + "/none.tmx", layers, error));
    EXPECT_NE(error.find("none.tmx"), std::string::npos);
}

}  // namespace
