// --play-map and the solver's --map given what is no map file, or a map
// whose tileset or tileset picture is none: a folder, a pipe nobody writes
// to, /dev/zero, or a sparse file past its kind's size. Each is refused at
// once with exit 2 and one line naming the map and the file at fault; the
// test ending promptly shows that nothing was read whole or waited for.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/FileKind.h"
#include "tests/program/ProgramRunner.h"
#include "tests/support/FileText.h"
#include "tests/support/HostileFiles.h"

namespace {

std::string tooLarge(eng::FileKind kind) {
    return "is larger than " + std::to_string(eng::fileSizeLimit(kind) / (1024 * 1024)) + " MB, the most a " +
           eng::fileKindName(kind) + " may have";
}

// An 11 x 11 map of floor whose tileset is the file at tileset.
std::string mapNamingTileset(const std::string& tileset) {
    return "<map orientation=\"orthogonal\" width=\"11\" height=\"11\" tilewidth=\"32\" tileheight=\"32\">"
           "<tileset firstgid=\"1\" source=\"" + tileset + "\"/></map>\n";
}

// The same with the tileset written in, its picture the file at picture.
std::string mapNamingPicture(const std::string& picture) {
    std::string floor;
    for (int i = 0; i < 121; ++i) floor += i == 0 ? "1" : ",1";
    return "<map orientation=\"orthogonal\" width=\"11\" height=\"11\" tilewidth=\"32\" tileheight=\"32\">"
           "<properties><property name=\"clear\" value=\"goal\"/><property name=\"facing\" value=\"up\"/>"
           "</properties><tileset firstgid=\"1\" name=\"ruins\" tilewidth=\"32\" tileheight=\"32\" "
           "tilecount=\"64\" columns=\"8\"><image source=\"" + picture + "\" width=\"256\" height=\"256\"/>"
           "</tileset><layer name=\"Collision\" width=\"11\" height=\"11\"><data encoding=\"csv\">" + floor +
           "</data></layer></map>\n";
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Both programs refuse the map at mapPath with one line that starts with its
// name and says that the file at fault (named) is refused for reason.
void expectRefused(ProgramRunner& runner, const std::string& mapPath, const HostileFile& fault) {
    const std::string said = fault.path + " " + fault.reason;
    const ProgramResult game =
        runner.runArgs({"--play-map", mapPath, "--headless", "--data-dir", runner.dataDir()});
    EXPECT_EQ(game.exitCode, 2) << fault.name;
    ASSERT_EQ(lines(game.err).size(), 1u) << fault.name << ": " << game.err;
    EXPECT_EQ(game.err.rfind("peta-relay: " + mapPath + ": ", 0), 0u) << game.err;
    EXPECT_NE(game.err.find(said), std::string::npos) << fault.name << ": " << game.err;

    const ProgramResult solver = runner.runTool(PETA_SOLVER, {"--map", mapPath});
    EXPECT_EQ(solver.exitCode, 2) << fault.name;
    ASSERT_EQ(lines(solver.err).size(), 1u) << fault.name << ": " << solver.err;
    EXPECT_EQ(solver.err.rfind("solver: " + mapPath + ": ", 0), 0u) << solver.err;
    EXPECT_NE(solver.err.find(said), std::string::npos) << fault.name << ": " << solver.err;
}

TEST(HostileMapFiles, TheMapItselfIsRefusedUnread) {
    ProgramRunner runner;
    const std::vector<HostileFile> maps = makeHostileFiles(
        runner.folder(), "map", eng::fileSizeLimit(eng::FileKind::Map), tooLarge(eng::FileKind::Map));
    ASSERT_EQ(maps.size(), 4u);
    for (HostileFile map : maps) {
        expectRefused(runner, map.path, {map.name, "the file", map.reason});
    }
}

TEST(HostileMapFiles, ATilesetThatIsNoFileOrTooLargeIsRefusedUnread) {
    ProgramRunner runner;
    const std::vector<HostileFile> tilesets = makeHostileFiles(
        runner.folder(), "tileset", eng::fileSizeLimit(eng::FileKind::Tileset), tooLarge(eng::FileKind::Tileset));
    ASSERT_EQ(tilesets.size(), 4u);
    for (const HostileFile& tileset : tilesets) {
        const std::string mapPath = runner.folder() + "/with-" + tileset.name + ".tmx";
        writeWholeFile(mapPath, mapNamingTileset(tileset.path));
        expectRefused(runner, mapPath, tileset);
    }
}

TEST(HostileMapFiles, ATilesetPictureThatIsNoFileOrTooLargeIsRefusedUnread) {
    ProgramRunner runner;
    const std::vector<HostileFile> pictures = makeHostileFiles(
        runner.folder(), "picture", eng::fileSizeLimit(eng::FileKind::Picture), tooLarge(eng::FileKind::Picture));
    ASSERT_EQ(pictures.size(), 4u);
    // The huge one starts as a real picture does, so its header alone passes.
    const std::string header = readWholeFile(std::string(PETA_RESOURCES_DIR) + "/image/tiles/ruins.png").substr(0, 64);
    std::FILE* huge = std::fopen(pictures.back().path.c_str(), "r+b");
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(std::fwrite(header.data(), 1, header.size(), huge), header.size());
    std::fclose(huge);
    for (const HostileFile& picture : pictures) {
        const std::string mapPath = runner.folder() + "/with-" + picture.name + ".tmx";
        writeWholeFile(mapPath, mapNamingPicture(picture.path));
        expectRefused(runner, mapPath, picture);
    }
}

}  // namespace
