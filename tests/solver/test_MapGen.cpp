// The stage-map generator: the committed maps are exactly what the layouts
// give, bad layouts are refused, and the ground tiles follow the walls.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <algorithm>

#include "engine/assets/TmxData.h"
#include "maps/MadeMap.h"
#include "tests/support/FileText.h"
#include "tools/maps/MapLayout.h"
#include "tools/maps/MapSet.h"
#include "tools/maps/MapTmx.h"
#include "tools/solver/StageBoard.h"
#include "tools/solver/StageStarts.h"

namespace {

TEST(MapGen, CommittedMapsRegenerateByteForByte) {
    std::vector<std::string> stems;
    std::string error;
    ASSERT_TRUE(maps::readMapList(PETA_MAP_LAYOUT_DIR, stems, error)) << error;
    EXPECT_EQ(stems.size(), 14u);
    for (const std::string& stem : stems) {
        std::string tmx;
        ASSERT_TRUE(maps::generateMap(PETA_MAP_LAYOUT_DIR, stem, tmx, error)) << error;
        EXPECT_EQ(readWholeFile(std::string(PETA_RESOURCES_DIR) + "/" + maps::mapResourcePath(stem)), tmx)
            << stem << ": run the regen-maps target and commit the result";
    }
}

TEST(MapGen, RefusesBadLayouts) {
    const std::string row = "###########\n";
    std::string rows;
    for (int i = 0; i < 11; ++i) rows += row;
    maps::MapLayout layout;
    std::string error;
    // The unchanged eleven rows, with a comment line ahead of them, must be accepted. This shows
    // that the refusals below come from the one thing each case alters.
    EXPECT_TRUE(maps::parseLayout("ok", "; comment\n" + rows, layout, error)) << error;

    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // rows.substr(row.size()) drops the first row and leaves ten. The first two cases put a faulty
    // row in its place, so the row count is right again and only the width (9 cells) or the cell
    // 'x' is wrong.
    const std::vector<Case> cases = {
        {"short row", "#########\n" + rows.substr(row.size()), "a row has 11 cells"},
        {"bad cell", "####x######\n" + rows.substr(row.size()), "unknown cell 'x'"},
        {"too few rows", rows.substr(row.size()), "10 rows"},
        {"too many rows", rows + row, "more than 11 rows"},
    };
    for (const Case& c : cases) {
        // Cleared so that a message left by the case before can't satisfy the search.
        error.clear();
        EXPECT_FALSE(maps::parseLayout(c.name, c.text, layout, error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST(MapGen, GroundFollowsWallsAndPits) {
    std::vector<std::string> rows(11, "#.........#");
    rows[0] = rows[10] = "###########";
    rows[4] = "#.o.......#";
    rows[5] = "#.o.......#";
    rows[7] = "#...#.....#";
    rows[8] = "#.......#.#";
    rows[9] = "#.......%.#";
    maps::MapLayout layout;
    layout.name = "fixture";
    layout.rows = rows;
    const maps::MapLayers l = maps::buildLayers(layout);
    auto at = [](const std::vector<uint32_t>& v, int col, int row) { return v[static_cast<size_t>(row * 11 + col)]; };
    // The top wall row shows its front above floor, its top in the corner.
    const uint32_t top = at(l.ground, 0, 0);
    EXPECT_TRUE(top == maps::kGidWallTop || top == maps::kGidWallTopMoss || top == maps::kGidWallTopCrack);
    const uint32_t front = at(l.ground, 4, 7);
    EXPECT_TRUE(front == maps::kGidWallFront || front == maps::kGidWallFrontMoss ||
                front == maps::kGidWallFrontCrack || front == maps::kGidWallFrontVine);
    EXPECT_EQ(at(l.ground, 4, 8), maps::kGidFloorShadow);  // floor just below a wall
    EXPECT_EQ(at(l.ground, 5, 1), maps::kGidFloorShadow);
    EXPECT_EQ(at(l.ground, 2, 4), maps::kGidPit);
    EXPECT_EQ(at(l.ground, 2, 5), maps::kGidPitDeep);       // a pit below a pit
    EXPECT_EQ(at(l.collision, 2, 4), maps::kGidFloorA);     // pits are floor one can enter
    EXPECT_EQ(at(l.pitfall, 2, 4), maps::kGidPit);
    EXPECT_EQ(at(l.collision, 4, 7), 0u);
    // A rubble bed is a wall drawn as ground: the wall above shows its front.
    EXPECT_EQ(at(l.ground, 8, 9), maps::kGidFloorRubble);
    EXPECT_EQ(at(l.collision, 8, 9), 0u);
    const uint32_t aboveBed = at(l.ground, 8, 8);
    EXPECT_TRUE(aboveBed == maps::kGidWallFront || aboveBed == maps::kGidWallFrontMoss ||
                aboveBed == maps::kGidWallFrontCrack || aboveBed == maps::kGidWallFrontVine);
    EXPECT_EQ(at(l.pitfall, 3, 4), 0u);

    // The written map reads back through the engine's reader with the same layers.
    const std::string tmx = maps::writeTmx(l);
    const eng::Bytes bytes(tmx.begin(), tmx.end());
    const auto map = eng::loadTmx(bytes, std::string(PETA_RESOURCES_DIR) + "/image", "fixture.tmx");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->width, 11);
    ASSERT_NE(map->findLayer("Pitfall"), nullptr);
    EXPECT_FALSE(map->findLayer("Pitfall")->visible);
    EXPECT_TRUE(map->findLayer("Ground")->visible);
    EXPECT_EQ(map->getGid("Pitfall", 2, 5), maps::kGidPit);
    EXPECT_EQ(map->getGid("Ground", 4, 8), maps::kGidFloorShadow);
    ASSERT_EQ(map->tilesets.size(), 1u);
    EXPECT_EQ(map->tilesets[0].tileCount, 32);
}

// Each shipped stage map carries the map properties and objects of a made
// map, and they describe the stage's first play as the stage data give it:
// the same start as the solver's reference start, the same pedestals, and a
// clear rule that agrees with the stage's own on the boards that matter.
TEST(MapGen, ShippedMapsDescribeTheirFirstPlay) {
    for (const StageDef& def : stageDefs()) {
        SCOPED_TRACE(def.ssMapFile);
        const MadeMapLoad load = loadMadeMap(std::string(PETA_RESOURCES_DIR) + "/" + def.ssMapFile);
        ASSERT_TRUE(load.ok()) << describeMadeMapErrors(def.ssMapFile, load);
        TileLayers layers;
        std::string error;
        ASSERT_TRUE(solver::loadStageLayers(PETA_RESOURCES_DIR, def, layers, error)) << error;
        const solver::StageStart reference = solver::referenceStart(def, layers);
        EXPECT_EQ(load.stage.posHero, reference.posHero);
        EXPECT_EQ(load.stage.lDir, reference.lDir);
        std::vector<PosEx> rocks = load.stage.aryRock;
        std::vector<PosEx> expected = reference.aryRock;
        std::sort(rocks.begin(), rocks.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rocks, expected);

        const StageDef made = load.makeDef();
        const BoardState madeStart = makeStartState(made, load.stage.posHero, load.stage.lDir, load.stage.aryRock);
        EXPECT_FALSE(isStageClear(made, madeStart));
        // The hero on the goal, and a rock moved onto every pedestal.
        BoardState onGoal = madeStart;
        if (def.posGoal) onGoal.posYB = *def.posGoal;
        EXPECT_EQ(isStageClear(made, onGoal), isStageClear(def, onGoal));
        if (!reference.aryRock.empty()) {
            BoardState covered = madeStart;
            std::vector<PosEx> free = load.stage.aryRock;
            for (const PosEx& pedestal : def.aryPedestal) {
                ObjectEx rock = covered.mapObject.at(free.back());
                covered.mapObject.erase(free.back());
                free.pop_back();
                rock.pos = pedestal;
                covered.mapObject[pedestal] = rock;
            }
            EXPECT_TRUE(isStageClear(made, covered));
            EXPECT_TRUE(isStageClear(def, covered));
        }
    }
}

}  // namespace
