// --play-map and the solver's --map on maps written here: a good map opens
// at once and saves nothing, RETRY plays it again and the other result
// buttons end the program, a map made from a shipped one by moving two walls
// is proved by the solver and played to a clear, as are maps with rubble and
// maps whose things are tile objects, and every kind of bad map gets one
// line naming the file and the fault, with exit code 2, from both; and a
// stage's map with its rock moved into a dead corner gets the hint "no way",
// shown in the game's frame in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/program/ProgramRunner.h"
#include "tests/support/FileText.h"

namespace {

struct Thing {
    std::string type;
    int x;
    int y;  // board row, 0 at the bottom
};

// A stage map as the editor would save it: rows from the top, '#' wall,
// '.' floor, 'o' pit; the ruins tileset of the game's own files.
struct MapSpec {
    std::vector<std::string> rows = {"###########", "#.........#", "#.........#", "#.........#",
                                     "#.........#", "#.........#", "#.........#", "#.........#",
                                     "#.........#", "#.........#", "###########"};
    bool collisionLayer = true;
    std::string clear = "goal";
    std::string facing = "up";
    std::vector<Thing> things = {{"hero", 5, 2}, {"goal", 5, 8}};
    // How the things are saved: boxes (y their top edge), tile objects as
    // the editor makes them when a tile is dragged onto an object layer (y
    // their bottom edge), or tile objects without a size, as older files have.
    enum class Shape { Box, Tile, SizelessTile } shape = Shape::Box;
    std::string tileset = std::string("source=\"") + PETA_RESOURCES_DIR + "/image/tiles/ruins.tsx\"/>";
};

std::string csv(const MapSpec& m, char (*gid)(char)) {
    std::string out;
    for (size_t r = 0; r < m.rows.size(); ++r) {
        for (size_t c = 0; c < m.rows[r].size(); ++c) {
            out += std::to_string(static_cast<int>(gid(m.rows[r][c])));
            if (r + 1 < m.rows.size() || c + 1 < m.rows[r].size()) out += ',';
        }
        out += '\n';
    }
    return out;
}

std::string writeMapText(const MapSpec& m) {
    const int width = static_cast<int>(m.rows.front().size());
    const int height = static_cast<int>(m.rows.size());
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" "
        << "renderorder=\"right-down\" width=\"" << width << "\" height=\"" << height
        << "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" nextlayerid=\"5\" nextobjectid=\"9\">\n"
        << " <properties>\n  <property name=\"clear\" value=\"" << m.clear << "\"/>\n"
        << "  <property name=\"facing\" value=\"" << m.facing << "\"/>\n </properties>\n"
        << " <tileset firstgid=\"1\" " << m.tileset << "\n";
    auto layer = [&](int id, const char* name, char (*gid)(char)) {
        out << " <layer id=\"" << id << "\" name=\"" << name << "\" width=\"" << width << "\" height=\"" << height
            << "\">\n  <data encoding=\"csv\">\n"
            << csv(m, gid) << "</data>\n </layer>\n";
    };
    layer(1, "Ground", [](char c) -> char { return c == '#' ? 9 : c == 'o' ? 17 : 1; });
    layer(2, m.collisionLayer ? "Collision" : "Floor", [](char c) -> char { return c == '#' ? 0 : 1; });
    layer(3, "Pitfall", [](char c) -> char { return c == 'o' ? 17 : 0; });
    out << " <objectgroup id=\"4\" name=\"Stage\">\n";
    int id = 1;
    for (const Thing& t : m.things) {
        const int top = (height - 1 - t.y) * 32;
        out << "  <object id=\"" << id++ << "\" type=\"" << t.type << "\" x=\"" << t.x * 32 << "\"";
        if (m.shape == MapSpec::Shape::Box) {
            out << " y=\"" << top << "\" width=\"32\" height=\"32\"/>\n";
        } else {
            out << " gid=\"9\" y=\"" << top + 32 << "\""
                << (m.shape == MapSpec::Shape::Tile ? " width=\"32\" height=\"32\"" : "") << "/>\n";
        }
    }
    out << " </objectgroup>\n</map>\n";
    return out.str();
}

std::string saveMap(ProgramRunner& runner, const std::string& name, const std::string& text) {
    const std::string path = runner.folder() + "/" + name + ".tmx";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A map with one rock and one pedestal, for the rock rule's faults.
MapSpec rockMap() {
    MapSpec m;
    m.clear = "pedestals";
    m.things = {{"hero", 5, 2}, {"rock", 5, 4}, {"pedestal", 5, 8}};
    return m;
}

struct BadMap {
    const char* name;
    MapSpec spec;
    std::string text;               // used instead of spec when not empty
    const char* message;            // what the one line must say
    const char* notSaid = nullptr;  // what it must not also say
};

std::vector<BadMap> badMaps() {
    std::vector<BadMap> cases;
    MapSpec m;
    m.collisionLayer = false;
    cases.push_back({"NoCollisionLayer", m, "", "no tile layer \"Collision\""});
    m = MapSpec();
    m.things = {{"goal", 5, 8}};
    cases.push_back({"NoHero", m, "", "no hero"});
    m = MapSpec();
    m.things = {{"hero", 0, 4}, {"goal", 5, 8}};
    cases.push_back({"HeroOnAWall", m, "", "a hero stands on a wall at column 0, row 6 (board cell 0, 4)", "no hero"});
    m = MapSpec();
    m.rows[7][3] = 'o';
    m.things = {{"hero", 3, 3}, {"goal", 5, 8}};
    cases.push_back({"HeroOnAPit", m, "", "a hero stands on a pit at column 3, row 7 (board cell 3, 3)", "no hero"});
    m = rockMap();
    m.things[1] = {"rock", 11, 5};
    cases.push_back({"RockOutOfTheBoard", m, "", "a rock at column 11, row 5 (board cell 11, 5) lies outside the board",
                     "needs at least one rock"});
    m = MapSpec();
    m.things[1] = {"goal", 0, 8};
    cases.push_back({"GoalOnAWall", m, "", "a goal stands on a wall at column 0, row 2", "needs an object of type"});
    m = MapSpec();
    m.tileset =
        "name=\"ruins\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"64\" columns=\"8\">"
        "<image source=\"no-such-picture.png\" width=\"256\" height=\"256\"/></tileset>";
    cases.push_back({"TilesetPictureMissing", m, "", "the picture of the tileset \"ruins\" cannot be read: "});
    m = rockMap();
    m.things.pop_back();
    cases.push_back({"NoPedestalForTheRockRule", m, "", "the clear rule \"pedestals\" needs a pedestal"});
    m = MapSpec();
    for (std::string& row : m.rows) row += '#';
    cases.push_back({"TwelveCellsWide", m, "", "the map is 12 x 11 tiles; a stage is 11 x 11"});
    m = MapSpec();
    m.clear = "treasure";
    cases.push_back({"UnknownClearRule", m, "", "the map property \"clear\" is \"treasure\""});
    cases.push_back({"NotAMap", MapSpec(), "this is no map\n", "cannot read the map"});
    // Coordinates no cell can be counted from: far beyond any int, or no number.
    const auto rockAt = [](const std::string& xy) {
        std::string text = writeMapText(rockMap());
        const std::string from = "x=\"160\" y=\"192\"";
        return text.replace(text.find(from), from.size(), xy);
    };
    cases.push_back({"RockFarOutOfTheBoard", rockMap(), rockAt("x=\"1e12\" y=\"192\""),
                     "a rock at x 1e+12, y 192 pixels lies outside the board", "needs at least one rock"});
    cases.push_back({"RockAtNoNumber", rockMap(), rockAt("x=\"160\" y=\"nan\""),
                     "a rock at x 160, y nan pixels lies outside the board", "needs at least one rock"});
    return cases;
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const BadMap& bad, std::ostream* os) { *os << bad.name; }

class PlayMapBadMap : public ::testing::TestWithParam<BadMap> {};

TEST_P(PlayMapBadMap, OneLineNamesTheFileAndTheFaultAndExitsTwo) {
    const BadMap& bad = GetParam();
    ProgramRunner runner;
    const std::string path = saveMap(runner, bad.name, bad.text.empty() ? writeMapText(bad.spec) : bad.text);

    const ProgramResult game = runner.runArgs({"--play-map", path, "--headless", "--data-dir", runner.dataDir()});
    EXPECT_EQ(game.exitCode, 2);
    ASSERT_EQ(lines(game.err).size(), 1u) << game.err;
    EXPECT_EQ(game.err.rfind("peta-relay: " + path + ": ", 0), 0u) << game.err;
    EXPECT_TRUE(contains(game.err, bad.message)) << game.err;
    if (bad.notSaid) {
        EXPECT_FALSE(contains(game.err, bad.notSaid)) << game.err;
    }
    EXPECT_FALSE(std::filesystem::exists(runner.dataDir())) << "a bad map must not open the store";

    const ProgramResult solver = runner.runTool(PETA_SOLVER, {"--map", path});
    EXPECT_EQ(solver.exitCode, 2);
    ASSERT_EQ(lines(solver.err).size(), 1u) << solver.err;
    EXPECT_EQ(solver.err.rfind("solver: " + path + ": ", 0), 0u) << solver.err;
    EXPECT_TRUE(contains(solver.err, bad.message)) << solver.err;
}

INSTANTIATE_TEST_SUITE_P(EachFault, PlayMapBadMap, ::testing::ValuesIn(badMaps()),
                         [](const ::testing::TestParamInfo<BadMap>& info) { return std::string(info.param.name); });

// Pad and result-button places in the design area.
const char* const kTapFront = "tap 192 160";
const char* const kTapHome = "tap 107 110";
const char* const kTapRetry = "tap 533 110";

TEST(PlayMap, OpensTheStageAtOnceAndSavesNothing) {
    ProgramRunner runner;
    const std::string path = saveMap(runner, "room", writeMapText(MapSpec()));
    const ProgramResult r = runner.runScript("dump\nwait 1\nstore SAV_000\n", {"--play-map", path});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> out = r.outLines();
    ASSERT_EQ(out.size(), 2u) << r.out;
    // The first frame already shows the stage: no loading picture, title or slot list.
    EXPECT_TRUE(contains(out[0], "\"scene\":\"SceneGameMadeMap\"")) << out[0];
    EXPECT_TRUE(contains(out[0], "\"status\":1")) << out[0];
    EXPECT_TRUE(contains(out[0], "\"hero\":[5,2],\"dir\":1")) << out[0];
    EXPECT_TRUE(contains(out[0], "\"goal\":[5,8]")) << out[0];
    EXPECT_FALSE(contains(out[0], "\"coins\":[]")) << "coins lie on a made stage too: " << out[0];
    EXPECT_FALSE(std::filesystem::exists(runner.dataDir())) << "the data folder must stay untouched";
}

TEST(PlayMap, RetryPlaysTheMapAgainAndHomeEndsTheProgram) {
    ProgramRunner runner;
    MapSpec m;
    m.rows[7][5] = 'o';  // the cell in front of the hero is a pit
    const std::string path = saveMap(runner, "pit", writeMapText(m));
    // The fall takes its time before the result buttons jump in: 5 s covers it.
    const std::string script = std::string(kTapFront) + "\nwait 5\ndump\n" + kTapRetry + "\nwait 1\ndump\n" +
                               kTapFront + "\nwait 5\n" + kTapHome + "\nwait 1\ndump\n";
    const ProgramResult r = runner.runScript(script, {"--play-map", path});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> out = r.outLines();
    ASSERT_EQ(out.size(), 2u) << "HOME must end the program before the last dump:\n" << r.out;
    EXPECT_TRUE(contains(out[0], "\"status\":3")) << out[0];
    EXPECT_TRUE(contains(out[1], "\"scene\":\"SceneGameMadeMap\"")) << out[1];
    EXPECT_TRUE(contains(out[1], "\"status\":1,\"pause\":false,\"hero\":[5,2]")) << out[1];
    EXPECT_TRUE(contains(out[1], "\"lives\":5")) << out[1];
    EXPECT_FALSE(std::filesystem::exists(runner.dataDir()));
}

TEST(PlayMap, ThePauseScreenRetriesTheMapAndItsWayHomeEndsTheProgram) {
    ProgramRunner runner;
    const std::string path = saveMap(runner, "room", writeMapText(MapSpec()));
    // Pause button, then the pause screen's [RETRY]; pause again, then [BACK TO HOME].
    const std::string script = std::string(kTapFront) +
                               "\nwait 1\ntap 576 160\nwait 0.5\ntap 320 312\nwait 1\ndump\n"
                               "tap 576 160\nwait 0.5\ntap 320 192\nwait 1\ndump\n";
    const ProgramResult r = runner.runScript(script, {"--play-map", path});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> out = r.outLines();
    ASSERT_EQ(out.size(), 1u) << "the way home must end the program:\n" << r.out;
    EXPECT_TRUE(contains(out[0], "\"status\":1,\"pause\":false,\"hero\":[5,2]")) << "a fresh play: " << out[0];
}

// The solver proves the map at path and its moves, played under
// --play-map, clear it with every life left. The first dump line is the
// board before the first move.
std::vector<std::string> expectProvedAndCleared(ProgramRunner& runner, const std::string& path) {
    const ProgramResult proof = runner.runTool(PETA_SOLVER, {"--map", path});
    EXPECT_EQ(proof.exitCode, 0) << proof.err;
    EXPECT_TRUE(contains(proof.out, "solved in ")) << proof.out;

    const ProgramResult script = runner.runTool(PETA_SOLVER, {"--map", path, "--play-script"});
    EXPECT_EQ(script.exitCode, 0) << script.err;
    EXPECT_FALSE(contains(script.out, "\nstage ")) << "a --play-map script starts no stage";
    const ProgramResult play = runner.runScript("dump\n" + script.out + "dump\n", {"--play-map", path});
    EXPECT_EQ(play.exitCode, 0) << play.err;
    const std::vector<std::string> out = play.outLines();
    if (out.size() < 2) {
        ADD_FAILURE() << "two dumps expected:\n" << play.out;
        return out;
    }
    EXPECT_TRUE(contains(out.back(), "\"status\":2")) << out.back();
    EXPECT_TRUE(contains(out.back(), "\"lives\":5")) << out.back();
    return out;
}

// Stage 2's map with two walls moved (tests/data/maps/made_first2.tmx).
TEST(PlayMap, AMadeMapIsProvedAndPlayedToAClear) {
    ProgramRunner runner;
    const std::string path = std::string(PETA_TEST_DATA_DIR) + "/maps/made_first2.tmx";
    expectProvedAndCleared(runner, path);
    EXPECT_TRUE(contains(runner.runTool(PETA_SOLVER, {"--map", path}).out, "(fewest)"));
}

struct ClearableMap {
    const char* name;
    MapSpec spec;
    std::vector<std::string> firstBoard;  // what the dump before the first move shows
};

std::vector<ClearableMap> clearableMaps() {
    std::vector<ClearableMap> cases;
    MapSpec m = rockMap();
    m.things.push_back({"rubble", 5, 6});
    cases.push_back({"RockAndRubble", m, {"\"objects\":[[5,4,1,0,0],[5,6,2,0,0]]"}});
    m.things = {{"hero", 5, 2}, {"rock", 3, 4}, {"rock", 7, 4}, {"rubble", 4, 6}, {"rubble", 7, 6},
                {"pedestal", 3, 8}, {"pedestal", 7, 8}};
    cases.push_back({"TwoRocksTwoPedestalsAndRubble", m, {"\"objects\":[[3,4,1,0,0],[7,4,1,0,0],[4,6,2,0,0],[7,6,2,0,0]]"}});
    m = rockMap();
    m.shape = MapSpec::Shape::Tile;
    cases.push_back({"TileObjects", m, {"\"hero\":[5,2]", "\"objects\":[[5,4,1,0,0]]"}});
    m.shape = MapSpec::Shape::SizelessTile;
    cases.push_back({"TileObjectsWithoutASize", m, {"\"hero\":[5,2]", "\"objects\":[[5,4,1,0,0]]"}});
    return cases;
}

void PrintTo(const ClearableMap& c, std::ostream* os) { *os << c.name; }

class PlayMapClearable : public ::testing::TestWithParam<ClearableMap> {};

// Rubble from the map's objects, and things saved as tile objects: the
// solver proves each map and the game clears it with the solver's moves,
// from the cells the map shows.
TEST_P(PlayMapClearable, TheSolversMovesClearItInTheGame) {
    const ClearableMap& c = GetParam();
    ProgramRunner runner;
    const std::string path = saveMap(runner, c.name, writeMapText(c.spec));
    const std::vector<std::string> out = expectProvedAndCleared(runner, path);
    ASSERT_FALSE(out.empty());
    for (const std::string& part : c.firstBoard) EXPECT_TRUE(contains(out.front(), part)) << out.front();
}

INSTANTIATE_TEST_SUITE_P(EachMap, PlayMapClearable, ::testing::ValuesIn(clearableMaps()),
                         [](const ::testing::TestParamInfo<ClearableMap>& info) { return info.param.name; });

// Stage 5's map with its rock moved to the top of the one-cell-wide dead
// end at (1, 9), where it can never be brought out again.
TEST(PlayMap, AHintWithARockInACornerSaysThereIsNoWayInTheGamesFrame) {
    ProgramRunner runner;
    std::string text = readWholeFile(std::string(PETA_RESOURCES_DIR) + "/image/cristal1.tmx");
    const auto swap = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    swap("source=\"tiles/ruins.tsx\"", "source=\"" + std::string(PETA_RESOURCES_DIR) + "/image/tiles/ruins.tsx\"");
    swap("type=\"rock\" x=\"288\" y=\"288\"", "type=\"rock\" x=\"32\" y=\"32\"");
    const std::string path = saveMap(runner, "cornered", text);
    const struct {
        const char* lang;
        const char* message;
    } cases[] = {{"en", "No way from here: RETRY"}, {"ja", "ここからはクリアできません：RETRY"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const ProgramResult r = runner.runScript("hint\ndump\ntree\n", {"--play-map", path, "--lang", c.lang});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<std::string> out = r.outLines();
        ASSERT_EQ(out.size(), 3u) << r.out;
        EXPECT_EQ(out[0], "{\"hint\":\"none\"}");
        EXPECT_TRUE(contains(out[1], "\"objects\":[[1,9,1,")) << out[1];
        EXPECT_TRUE(contains(out[1], "\"hint\":\"none\"")) << out[1];
        EXPECT_TRUE(contains(out[2], std::string("\"text\":\"") + c.message + "\"")) << out[2];
    }
}

}  // namespace
