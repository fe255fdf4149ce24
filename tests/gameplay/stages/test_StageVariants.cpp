// The 14 stage set-ups on the real maps: first plays, replay rules (random
// cells and facings once a stage is cleared), the Manji replay list, the
// Trash rubble, a replay list that a badly edited map leaves empty, and the
// clear tests of the stages with several pedestals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "StageHarness.h"
#include "engine/assets/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "rules/BoardRules.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "tests/support/FileText.h"
#include "widgets/Chara.h"

namespace {

std::vector<PosEx> objectCells(const SceneGame& game, int32_t lKind) {
    std::vector<PosEx> out;
    for (const auto& [cell, object] : game.m_mapObject) {
        if (object.lKind == lKind) out.push_back(cell);
    }
    return out;
}

size_t countFrames(const SceneGame& game, const char* frame) {
    size_t n = 0;
    for (eng::Node* child : game.m_pLayerBoard->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        n += sprite && sprite->getSpriteFrameName() == frame ? 1 : 0;
    }
    return n;
}

// Spreads small numbers over the uniform source's seeds (its first draws
// after a small seed are close to 0).
uint32_t spread(int k) { return static_cast<uint32_t>(k + 1) * 2654435761u; }

bool inRect(const PosEx& p, int x1, int x2, int y1, int y2) { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }

// Marks stage n cleared once, so its next start is a replay.
void markCleared(StageHarness& h, int n) { h.setValue(savGetKeyStr(n, "C"), "1"); }

TEST(StageVariants, FirstPlays) {
    struct Case {
        int n;
        PosEx hero;
        int32_t dir;
        std::vector<PosEx> rocks;  // in board order
        PosEx goal;
        size_t pedestals;
    } const cases[] = {
        {1, {5, 2}, 1, {}, {5, 8}, 1},
        {2, {2, 8}, 2, {}, {8, 8}, 1},
        {3, {6, 1}, 3, {}, {4, 1}, 1},
        {4, {5, 1}, 1, {{9, 5}}, {5, 9}, 1},
        {5, {1, 1}, 3, {{9, 1}}, {2, 8}, 1},
        {6, {1, 1}, 2, {{1, 6}}, {8, 8}, 1},
        {7, {9, 9}, 2, {{7, 9}}, {5, 5}, 1},
        {8, {9, 9}, 2, {{1, 9}}, {1, 1}, 1},
        {9, {1, 9}, 2, {{5, 1}}, {9, 9}, 1},
        {10, {1, 1}, 3, {{9, 1}}, {5, 7}, 1},
        {11, {5, 5}, 2, {{9, 9}}, {2, 8}, 1},
        {13, {5, 2}, 2, {{1, 1}, {9, 1}, {1, 9}, {9, 9}}, {0, 0}, 4},
    };
    StageHarness h;
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.n));
        SceneGame* game = h.start(c.n);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->m_posYB, c.hero);
        EXPECT_EQ(game->m_pYB->m_lDir, c.dir);
        eng::Vec2 standing;
        game->getPosEx(c.hero.x, c.hero.y, standing);
        EXPECT_EQ(game->m_pYB->getPosition(), standing);
        EXPECT_EQ(objectCells(*game, kObjectKindRock), c.rocks);
        EXPECT_EQ(game->m_mapObject.size(), c.rocks.size()) << "no rubble outside the Trash stage";
        EXPECT_EQ(game->m_posGoal, c.goal);
        EXPECT_EQ(countFrames(*game, "etc/pedestal.png"), c.pedestals);
        EXPECT_EQ(countFrames(*game, "etc/rock_big.png"), c.rocks.size());
        EXPECT_EQ(game->m_lStatus, kStatusPlaying);
        EXPECT_EQ(game->m_lLife, 5);
    }
}

TEST(StageVariants, Stage5ReplayDrawsHeroAndRockInTheirRanges) {
    StageHarness h;
    markCleared(h, 5);
    std::set<std::pair<int, int>> heroCells;
    std::set<int32_t> dirs;
    for (int k = 0; k < 40; ++k) {
        h.pinClock(1000 + k);
        h.seedUniform(spread(k));
        SceneGame* game = h.start(5);
        ASSERT_NE(game, nullptr);
        const std::vector<PosEx> rocks = objectCells(*game, kObjectKindRock);
        ASSERT_EQ(rocks.size(), 1u);
        EXPECT_TRUE(inRect(game->m_posYB, 1, 4, 1, 3)) << game->m_posYB.x << "," << game->m_posYB.y;
        EXPECT_TRUE(inRect(rocks[0], 6, 9, 1, 3)) << rocks[0].x << "," << rocks[0].y;
        EXPECT_NE(rocks[0], game->m_posYB);
        EXPECT_TRUE(isMoveOkPlayer(game->getTileLayers(), BoardState(), game->m_posYB, false));
        heroCells.insert({game->m_posYB.x, game->m_posYB.y});
        dirs.insert(game->m_pYB->m_lDir);
    }
    EXPECT_GT(heroCells.size(), 3u) << "the replay start is drawn, not fixed";
    EXPECT_EQ(dirs, (std::set<int32_t>{1, 2, 3}));
}

TEST(StageVariants, StagesWithoutReplayRuleStartAlike) {
    StageHarness h;
    for (int n : {6, 10, 11}) {
        SCOPED_TRACE("stage " + std::to_string(n));
        SceneGame* first = h.start(n);
        const PosEx hero = first->m_posYB;
        const int32_t dir = first->m_pYB->m_lDir;
        const std::vector<PosEx> rocks = objectCells(*first, kObjectKindRock);
        markCleared(h, n);
        h.setValue(savGetKeyStr(n, "C"), "7");
        for (int k = 0; k < 5; ++k) {
            h.pinClock(50 + k);
            h.seedUniform(spread(k + 11));
            SceneGame* again = h.start(n);
            EXPECT_EQ(again->m_posYB, hero);
            EXPECT_EQ(again->m_pYB->m_lDir, dir);
            EXPECT_EQ(objectCells(*again, kObjectKindRock), rocks);
        }
    }
}

TEST(StageVariants, Stage7ReplayPutsTheRockOnTheTopLeftTwoTimesInSeven) {
    StageHarness h;
    markCleared(h, 7);
    const int kRuns = 350;
    std::map<std::pair<int, int>, int> seen;
    for (int k = 0; k < kRuns; ++k) {
        h.pinClock(20000 + 7919 * k);
        SceneGame* game = h.start(7);
        const std::vector<PosEx> rocks = objectCells(*game, kObjectKindRock);
        ASSERT_EQ(rocks.size(), 1u);
        ++seen[{rocks[0].x, rocks[0].y}];
        EXPECT_EQ(game->m_posYB, PosEx(9, 9));
    }
    const std::set<std::pair<int, int>> allowed = {{1, 9}, {1, 1}, {7, 9}, {7, 3}, {3, 3}, {3, 7}};
    for (const auto& [cell, count] : seen) EXPECT_TRUE(allowed.count(cell)) << cell.first << "," << cell.second;
    EXPECT_EQ(seen.size(), allowed.size()) << "every listed cell occurs";
    const double share = static_cast<double>(seen[{1, 9}]) / kRuns;
    EXPECT_NEAR(share, 2.0 / 7.0, 0.07);
    for (const auto& cell : {std::pair<int, int>{1, 1}, {7, 3}, {3, 3}}) {
        EXPECT_NEAR(static_cast<double>(seen[cell]) / kRuns, 1.0 / 7.0, 0.06);
    }
}

TEST(StageVariants, Stage12IsDrawnOnEveryPlay) {
    StageHarness h;
    std::set<std::vector<int>> layouts;
    for (bool replay : {false, true}) {
        if (replay) markCleared(h, 12);
        std::set<int32_t> dirs;
        for (int k = 0; k < 20; ++k) {
            h.pinClock(300 + k);
            h.seedUniform(spread(k));
            SceneGame* game = h.start(12);
            const std::vector<PosEx> rocks = objectCells(*game, kObjectKindRock);
            ASSERT_EQ(rocks.size(), 2u);
            EXPECT_TRUE(inRect(game->m_posYB, 2, 8, 7, 9));
            for (const PosEx& r : rocks) {
                EXPECT_TRUE(inRect(r, 3, 7, 3, 6));
                EXPECT_NE(r, game->m_posYB);
            }
            EXPECT_EQ(game->m_posGoal, PosEx(0, 0)) << "no goal cell";
            dirs.insert(game->m_pYB->m_lDir);
            layouts.insert({game->m_posYB.x, game->m_posYB.y, rocks[0].x, rocks[0].y, rocks[1].x, rocks[1].y});
        }
        if (!replay) {
            EXPECT_EQ(dirs, std::set<int32_t>{kDirDown}) << "the first play faces down";
        } else {
            EXPECT_GT(dirs.size(), 1u) << "replays face at random";
        }
    }
    EXPECT_GT(layouts.size(), 10u);
}

TEST(StageVariants, ManjiReplayListIsLoggedAsItGrows) {
    StageHarness h;
    markCleared(h, 13);
    const std::set<std::pair<int, int>> allowed = {{5, 5}, {4, 7}, {5, 7}, {4, 8}, {5, 8}, {7, 5}, {8, 5},
                                                   {7, 6}, {8, 6}, {5, 2}, {6, 2}, {5, 3}, {6, 3}, {2, 4},
                                                   {3, 4}, {2, 5}, {3, 5}};
    for (int k = 0; k < 10; ++k) {
        h.pinClock(77 + k);
        h.clearLog();
        SceneGame* game = h.start(13);
        EXPECT_TRUE(allowed.count({game->m_posYB.x, game->m_posYB.y})) << game->m_posYB.x << "," << game->m_posYB.y;
        std::vector<std::string> sizes;
        for (const std::string& line : h.logMatching("[")) {
            if (std::regex_match(line, std::regex(R"(\[[0-9]+\])"))) sizes.push_back(line);
        }
        ASSERT_EQ(sizes.size(), 5u) << "one line per arm, then the draw: " << ::testing::PrintToString(sizes);
        int previous = 1;  // (5, 5)
        for (size_t i = 0; i < 4; ++i) {
            const int size = std::stoi(sizes[i].substr(1));
            EXPECT_GE(size, previous);
            previous = size;
        }
        EXPECT_EQ(sizes[4], "[1]");
    }
}

TEST(StageVariants, TrashRubbleFillsTheRowsAroundTheRocks) {
    StageHarness h;
    const std::set<std::string> rubbleFrames = {"fsm/broken_pillar.png", "fsm/broken_pillar_moss.png",
                                                "fsm/rubble_small.png", "fsm/rubble_big.png"};
    for (int k = 0; k < 3; ++k) {
        h.pinClock(5 + k);
        h.seedUniform(spread(40 + k));
        SceneGame* game = h.start(14);
        const std::vector<PosEx> rocks = objectCells(*game, kObjectKindRock);
        ASSERT_EQ(rocks.size(), 7u);
        for (const PosEx& r : rocks) EXPECT_TRUE(inRect(r, 1, 9, 1, 2));
        for (int y = 1; y <= 4; ++y) {
            for (int x = 1; x <= 9; ++x) {
                ASSERT_TRUE(game->m_mapObject.count(PosEx(x, y))) << x << "," << y << " holds a rock or rubble";
            }
        }
        EXPECT_EQ(game->m_mapObject.size(), 36u);
        for (const auto& [cell, object] : game->m_mapObject) {
            if (object.lKind != kObjectKindRubble) continue;
            EXPECT_EQ(object.pSprite->getLocalZOrder(), 5);
            EXPECT_TRUE(rubbleFrames.count(object.pSprite->getSpriteFrameName()));
        }
        EXPECT_EQ(countFrames(*game, "etc/pedestal.png"), 7u);
        EXPECT_EQ(game->m_posYB, PosEx(5, 8));
    }
}

// A copy of the resources' image folder whose stage-5 map has no floor where
// the replay puts the hero.
std::string badlyEditedImages(const std::string& root) {
    namespace fs = std::filesystem;
    const fs::path images = fs::path(root) / "image";
    fs::remove_all(root);
    fs::create_directories(images);
    fs::copy(fs::path(PETA_RESOURCES_DIR) / "image" / "tiles", images / "tiles", fs::copy_options::recursive);
    std::string map = readWholeFile((fs::path(PETA_RESOURCES_DIR) / "image" / "cristal1.tmx").string());
    // The Collision layer's CSV: map rows 7 .. 9 are board rows 3 .. 1; clear
    // columns 1 .. 4 of them.
    const size_t layer = map.find("name=\"Collision\"");
    size_t pos = map.find("<data encoding=\"csv\">", layer);
    pos = map.find('\n', pos) + 1;
    for (int row = 0; row <= 9; ++row) {
        const size_t end = map.find('\n', pos);
        if (row >= 7) {
            std::string line = map.substr(pos, end - pos);
            for (int col = 1; col <= 4; ++col) line[static_cast<size_t>(col) * 2] = '0';
            map.replace(pos, end - pos, line);
        }
        pos = end + 1;
    }
    std::ofstream(images / "cristal1.tmx") << map;
    return root;
}

TEST(StageVariants, EmptyReplayListFallsBackToTheFirstPlayCell) {
    StageHarness h;
    const std::string root = badlyEditedImages(std::filesystem::temp_directory_path().string() + "/peta-stages-badmap-" +
                                               std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    eng::Director::getInstance()->getFileUtils()->addSearchPath(root, true);
    markCleared(h, 5);
    h.clearLog();
    SceneGame* game = h.start(5);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->m_posYB, PosEx(1, 1));
    EXPECT_EQ(h.logMatching("listCandidates").size(), 1u) << "one line says the list was empty";
    EXPECT_EQ(objectCells(*game, kObjectKindRock).size(), 1u) << "the rock's own rule still works";
    std::filesystem::remove_all(root);
}

TEST(StageVariants, MultiPedestalClearTests) {
    // Rocks (kind 1) or rubble (kind 2) put on cells of a freshly set-up stage.
    struct Case {
        int n;
        std::vector<std::pair<PosEx, int32_t>> objects;
        PosEx hero;  // (0, 0): where the set-up put it
        int32_t status;
        bool clear;
        const char* what;
    };
    std::vector<std::pair<PosEx, int32_t>> trashRocks;
    for (int x = 2; x <= 8; ++x) trashRocks.push_back({PosEx(x, 8), kObjectKindRock});
    std::vector<std::pair<PosEx, int32_t>> trashOneRubble = trashRocks;
    trashOneRubble[3].second = kObjectKindRubble;
    const std::vector<std::pair<PosEx, int32_t>> manjiAll = {
        {{5, 6}, 1}, {{4, 5}, 1}, {{5, 4}, 1}, {{6, 5}, 1}};
    const Case cases[] = {
        {12, {{{3, 8}, 1}, {{7, 8}, 1}}, {}, kStatusPlaying, true, "rocks on both pedestals"},
        {12, {{{3, 8}, 1}}, {7, 8}, kStatusPlaying, false, "the hero on the second pedestal"},
        {12, {{{3, 8}, 1}, {{7, 8}, 1}}, {}, kStatusLost, false, "after a game over"},
        {13, manjiAll, {}, kStatusPlaying, true, "all four pedestals"},
        {13, {{{5, 6}, 1}, {{4, 5}, 1}, {{5, 4}, 1}}, {6, 5}, kStatusPlaying, false, "three rocks and the hero"},
        {14, trashRocks, {}, kStatusPlaying, true, "seven rocks"},
        {14, trashOneRubble, {}, kStatusPlaying, false, "rubble on one pedestal"},
        {14, trashRocks, {}, kStatusLost, false, "after a game over"},
    };
    StageHarness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + ": " + c.what);
        SceneGame* game = h.start(c.n);
        game->m_mapObject.clear();
        game->m_pCatch = nullptr;
        for (const auto& [cell, kind] : c.objects) {
            ObjectEx object;
            object.pos = cell;
            object.lKind = kind;
            game->m_mapObject[cell] = object;
        }
        if (c.hero != PosEx()) game->m_posYB = c.hero;
        game->m_lStatus = c.status;
        EXPECT_EQ(game->isClear(), c.clear);
    }
}

TEST(StageVariants, StandingOnAPedestalNeverClearsTheMultiPedestalStages) {
    StageHarness h;
    for (int n : {12, 13, 14}) {
        SceneGame* game = h.start(n);
        for (const PosEx& cell : {PosEx(3, 8), PosEx(5, 6), PosEx(5, 8), PosEx(0, 0)}) {
            game->m_posYB = cell;
            EXPECT_FALSE(game->isClear()) << n << " at " << cell.x << "," << cell.y;
        }
    }
}

}  // namespace
