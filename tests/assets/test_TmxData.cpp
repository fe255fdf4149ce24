#include "engine/assets/TmxData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zlib.h>

#include "AssetTestData.h"

namespace {

// Short names for the flip bits, so that a cell such as 3 | H reads as tile 3 with a flip in the
// tables below.
constexpr uint32_t H = eng::kTmxFlipHorizontal;
constexpr uint32_t V = eng::kTmxFlipVertical;
constexpr uint32_t D = eng::kTmxFlipDiagonal;

// The same 4 x 3 layers are stored in every grid_*.tmx fixture.
const std::vector<uint32_t> kCollision = {
    1, 2, 0, 3 | H,
    4 | V, 0, 5 | D, 1,
    0, 6, 7, 2 | H | V | D,
};
// The single 8 is at column 2, row 1, which is index 1 * 4 + 2 = 6.
const std::vector<uint32_t> kPitfall = {
    0, 0, 0, 0,
    0, 0, 8, 0,
    0, 0, 0, 0,
};

// Adds nothing to the gtest base but a name of its own; the parameter is a fixture file name, and
// the test body runs once for each name in the suite below.
class TmxEncodings : public ::testing::TestWithParam<const char*> {};

TEST_P(TmxEncodings, everyEncodingGivesTheSameMap) {
    LogCapture log;
    const std::string path = assetData(std::string("maps/") + GetParam());
    const std::optional<eng::TmxMapData> map = eng::loadTmx(path);
    // On failure the loader's own log line becomes the message. The empty check keeps the index
    // valid if nothing was logged.
    ASSERT_TRUE(map.has_value()) << (log.lines().empty() ? "" : log.lines()[0]);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(map->sourceName, path);
    EXPECT_EQ(map->orientation, "orthogonal");
    EXPECT_EQ(map->width, 4);
    EXPECT_EQ(map->height, 3);
    EXPECT_EQ(map->tileWidth, 32);
    EXPECT_EQ(map->tileHeight, 32);
    EXPECT_EQ(map->properties.at("title"), "grid test");
    EXPECT_EQ(map->properties.at("note"), "two\nlines");

    ASSERT_EQ(map->layers.size(), 2u);
    const eng::TmxLayer& collision = map->layers[0];
    EXPECT_EQ(collision.name, "Collision");
    EXPECT_EQ(collision.gids, kCollision);
    EXPECT_TRUE(collision.visible);
    EXPECT_FLOAT_EQ(collision.opacity, 1.0f);
    EXPECT_EQ(collision.properties.at("solid"), "true");

    const eng::TmxLayer& pitfall = map->layers[1];
    EXPECT_EQ(pitfall.name, "Pitfall");
    EXPECT_EQ(pitfall.gids, kPitfall);
    EXPECT_FALSE(pitfall.visible);
    EXPECT_FLOAT_EQ(pitfall.opacity, 0.5f);
    EXPECT_EQ(pitfall.offset, eng::Vec2(4, -8));

    ASSERT_EQ(map->tilesets.size(), 1u);
    const eng::TmxTileset& tiles = map->tilesets[0];
    EXPECT_EQ(tiles.firstGid, 1u);
    EXPECT_EQ(tiles.name, "tiles");
    EXPECT_EQ(tiles.source, "");
    // The picture path is joined to the map's folder as written, so the ".." stays in it.
    EXPECT_EQ(tiles.imageSource, assetData("maps/../tiles.png"));
    // No size in the file: it comes from the PNG header, and columns and
    // tile count follow from it.
    EXPECT_EQ(tiles.imageWidth, 64);
    EXPECT_EQ(tiles.imageHeight, 32);
    // A 64 x 32 picture holds 64 / 32 = 2 columns and one row of 32-pixel tiles. The layers use
    // gids up to 8, past these two tiles, and the map still loads.
    EXPECT_EQ(tiles.columns, 2);
    EXPECT_EQ(tiles.tileCount, 2);
}

// Each case is named by its file's encoding: xml, csv, base64, zlib, gzip.
INSTANTIATE_TEST_SUITE_P(Fixtures, TmxEncodings,
                         ::testing::Values("grid_xml.tmx", "grid_csv.tmx", "grid_base64.tmx", "grid_zlib.tmx",
                                           "grid_gzip.tmx"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string file = info.param;
                             return file.substr(5, file.size() - 5 - 4);  // "grid_" ... ".tmx"
                         });

TEST(TmxData, gidQueriesMaskFlipBitsAndCountRowsFromTheTop) {
    const std::optional<eng::TmxMapData> map = eng::loadTmx(assetData("maps/grid_csv.tmx"));
    ASSERT_TRUE(map.has_value());
    const eng::TmxLayer* collision = map->findLayer("Collision");
    ASSERT_NE(collision, nullptr);

    // Cells are stored row by row, so (0, 1) is index 1 * 4 + 0 = 4, the cell holding 4 | V. The
    // raw query keeps the flip bits and getGid removes them.
    EXPECT_EQ(collision->getRawGid(3, 0), 3 | H);
    EXPECT_EQ(collision->getGid(3, 0), 3u);
    EXPECT_EQ(collision->getRawGid(0, 1), 4 | V);
    EXPECT_EQ(collision->getGid(0, 1), 4u);
    EXPECT_EQ(collision->getGid(2, 1), 5u);
    EXPECT_EQ(collision->getGid(3, 2), 2u);
    // The flips take the top three bits, which leaves the lower 29 for the tile number.
    EXPECT_EQ(eng::tmxGidWithoutFlips(0xFFFFFFFFu), 0x1FFFFFFFu);

    EXPECT_EQ(map->getGid("Collision", 1, 0), 2u);
    EXPECT_EQ(map->getGid("Collision", 1, 2), 6u);
    EXPECT_EQ(map->getGid("Pitfall", 2, 1), 8u);
    EXPECT_EQ(map->getGid("Pitfall", 0, 0), 0u);

    // One step past each edge, then a far corner and the smallest int. The case {4, 0} shows why
    // the column needs its own check: 0 * 4 + 4 is a valid index, but it belongs to the next row.
    // The smallest int is written as a subtraction because 2147483648 does not fit an int.
    const int outside[][2] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {-2147483647 - 1, 0}};
    for (const auto& cell : outside) {
        EXPECT_EQ(map->getGid("Collision", cell[0], cell[1]), 0u) << cell[0] << "," << cell[1];
        EXPECT_EQ(collision->getRawGid(cell[0], cell[1]), 0u);
    }
    EXPECT_EQ(map->findLayer("Spawns"), nullptr);  // object groups are not tile layers
    // An unknown layer reads as 0, just like an empty cell; findLayer is the way to tell them
    // apart.
    EXPECT_EQ(map->getGid("Missing", 0, 0), 0u);
}

TEST(TmxData, externalTilesetsGroupsAndMissingPictures) {
    LogCapture log;
    const std::optional<eng::TmxMapData> map = eng::loadTmx(assetData("maps/external.tmx"));
    ASSERT_TRUE(map.has_value()) << (log.lines().empty() ? "" : log.lines()[0]);

    ASSERT_EQ(map->tilesets.size(), 2u);
    const eng::TmxTileset& terrain = map->tilesets[0];
    // An external tileset keeps the joined path of its .tsx, whereas an inline one has an empty
    // source.
    EXPECT_EQ(terrain.source, assetData("maps/tilesets/terrain.tsx"));
    EXPECT_EQ(terrain.firstGid, 1u);
    EXPECT_EQ(terrain.name, "terrain");
    EXPECT_EQ(terrain.tileWidth, 32);
    EXPECT_EQ(terrain.tileCount, 8);
    EXPECT_EQ(terrain.columns, 4);
    EXPECT_EQ(terrain.properties.at("kind"), "ground");
    // The picture is relative to the .tsx and does not exist; the map still loads.
    EXPECT_EQ(terrain.imageSource, assetData("maps/tilesets/pics/terrain.png"));
    // With no picture to read, the size has to come from the tileset's text. It agrees with the
    // counts above: 128 / 32 = 4 columns and 64 / 32 = 2 rows give 8 tiles.
    EXPECT_EQ(terrain.imageWidth, 128);
    EXPECT_EQ(terrain.imageHeight, 64);

    const eng::TmxTileset& inlineSet = map->tilesets[1];
    EXPECT_EQ(inlineSet.firstGid, 9u);
    EXPECT_EQ(inlineSet.spacing, 2);
    EXPECT_EQ(inlineSet.margin, 1);
    EXPECT_EQ(inlineSet.imageSource, assetData("maps/inline.png"));

    // Gid 0 means no tile, so it has no tileset. The sets start at 1 and 9, which puts 8 in the
    // first and 9 in the second. Flip bits are ignored, so 12 | H is looked up as 12. The results
    // are compared as pointers, so they must point into the map's own list.
    EXPECT_EQ(map->findTilesetForGid(0), nullptr);
    EXPECT_EQ(map->findTilesetForGid(8), &terrain);
    EXPECT_EQ(map->findTilesetForGid(9), &inlineSet);
    EXPECT_EQ(map->findTilesetForGid(12 | H), &inlineSet);

    // The group's offset and opacity carry down to the layer inside it.
    ASSERT_EQ(map->layers.size(), 2u);
    EXPECT_EQ(map->layers[0].name, "Floor");
    EXPECT_EQ(map->layers[0].offset, eng::Vec2(11, 0));
    EXPECT_FLOAT_EQ(map->layers[0].opacity, 0.5f);
    EXPECT_EQ(map->layers[0].gids, (std::vector<uint32_t>{1, 2, 9, 10}));
    EXPECT_EQ(map->layers[1].name, "Top");
    EXPECT_EQ(map->getGid("Top", 1, 1), 12u);
    EXPECT_TRUE(log.lines().empty());
}

// A 2 x 2 map around one layer's <data> element.
std::string mapWith(const std::string& data, const std::string& extra = "") {
    // Both texts are pasted in unescaped, so their tags become part of the map. The extra text
    // goes before the layer and is used for tilesets.
    return "<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"32\" tileheight=\"32\">" + extra +
           "<layer name=\"L\" width=\"2\" height=\"2\">" + data + "</layer></map>";
}

// Encodes three bytes as four digits of six bits each. A last single byte gives two digits and
// "==", a last pair three digits and "=". For the byte 0x01, n is 0x010000, the digits are 0 and
// 16, and the result is "AQ==".
std::string base64Of(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts matter where char is signed: a byte from 0x80 up would otherwise turn negative
        // and fill the higher bits.
        const uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        out += {digits[n >> 18], digits[(n >> 12) & 63], digits[(n >> 6) & 63], digits[n & 63]};
    }
    if (bytes.size() - i == 1) {
        const uint32_t n = uint8_t(bytes[i]) << 16;
        out += {digits[n >> 18], digits[(n >> 12) & 63], '=', '='};
    } else if (bytes.size() - i == 2) {
        const uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8);
        out += {digits[n >> 18], digits[(n >> 12) & 63], digits[(n >> 6) & 63], '='};
    }
    return out;
}

std::string zlibOf(const std::string& bytes) {
    // The bound is the most room the result can need. compress then replaces size with the real
    // length, and the resize cuts off the unused tail.
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    out.resize(size);
    return out;
}

std::string gidBytes(size_t count) {
    std::string raw;
    // Gid 1 as four bytes, low byte first. The explicit length keeps the three zero bytes.
    for (size_t i = 0; i < count; ++i) raw += std::string("\x01\x00\x00\x00", 4);
    return raw;
}

TEST(TmxData, wellFormedInlineDataLoads) {
    // A guard that the inline maps of the next test fail for their one fault.
    const std::string good[] = {
        mapWith("<data encoding=\"csv\">1,2,3,4</data>"),
        mapWith("<data encoding=\"base64\">" + base64Of(gidBytes(4)) + "</data>"),
        mapWith("<data encoding=\"base64\" compression=\"zlib\">" + base64Of(zlibOf(gidBytes(4))) + "</data>"),
        mapWith("<data><tile gid=\"1\"/><tile/><tile/><tile gid=\"4294967295\"/></data>"),
    };
    for (const std::string& text : good) {
        LogCapture log;
        // The folder can stay empty because these maps name no other file.
        EXPECT_TRUE(eng::loadTmx(toBytes(text), "", "good.tmx").has_value()) << text;
        // The message is evaluated only when the check fails, and then there is a line to index.
        EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    }
}

// One rejected map. The name goes to the loader as the source name, and the log line must contain
// both it and the reason.
struct BadMap {
    const char* name;
    std::string content;
    const char* reason;
};

TEST(TmxData, badInputLoadsAsNoMapWithOneLogLine) {
    const BadMap cases[] = {
        {"empty.tmx", "", "not XML"},
        {"text.tmx", "width=2 height=2", "not XML"},
        {"cut.tmx", "<map width=\"2\" height=\"2\"><layer", "not XML"},
        {"root.tmx", "<tileset/>", "root element is not <map>"},
        {"size.tmx", "<map width=\"0\" height=\"2\"/>", "bad map size"},
        {"infinite.tmx", "<map infinite=\"1\" width=\"2\" height=\"2\"/>", "infinite"},
        {"chunk.tmx", mapWith("<data encoding=\"csv\"><chunk x=\"0\" y=\"0\">1,2,3,4</chunk></data>"), "chunk"},
        {"nodata.tmx", mapWith(""), "no layer data"},
        {"encoding.tmx", mapWith("<data encoding=\"hex\">01020304</data>"), "unknown encoding 'hex'"},
        {"zstd.tmx", mapWith("<data encoding=\"base64\" compression=\"zstd\">AAAA</data>"),
         "unknown compression 'zstd'"},
        {"csvzlib.tmx", mapWith("<data encoding=\"csv\" compression=\"zlib\">1,2,3,4</data>"), "without base64"},
        {"csvshort.tmx", mapWith("<data encoding=\"csv\">1,2,3</data>"), "3 tiles, expected 4"},
        {"csvlong.tmx", mapWith("<data encoding=\"csv\">1,2,3,4,5</data>"), "longer than the layer"},
        {"csvtoken.tmx", mapWith("<data encoding=\"csv\">1,2,x,4</data>"), "bad CSV value"},
        {"csvgap.tmx", mapWith("<data encoding=\"csv\">1,,3,4</data>"), "bad CSV value"},
        {"csvhuge.tmx", mapWith("<data encoding=\"csv\">1,2,3,4294967296</data>"), "bad CSV value"},
        {"xmlshort.tmx", mapWith("<data><tile gid=\"1\"/></data>"), "1 tiles, expected 4"},
        {"xmllong.tmx", mapWith("<data><tile/><tile/><tile/><tile/><tile/></data>"), "longer than the layer"},
        {"xmlgid.tmx", mapWith("<data><tile gid=\"-1\"/><tile/><tile/><tile/></data>"), "bad tile gid"},
        {"b64short.tmx", mapWith("<data encoding=\"base64\">" + base64Of(gidBytes(3)) + "</data>"),
         "12 bytes, expected 16"},
        {"b64odd.tmx", mapWith("<data encoding=\"base64\">" + base64Of(gidBytes(4) + "x") + "</data>"),
         "17 bytes, expected 16"},
        {"b64chars.tmx", mapWith("<data encoding=\"base64\">AAAA*AAA</data>"), "bad base64"},
        {"zlibshort.tmx",
         mapWith("<data encoding=\"base64\" compression=\"zlib\">" + base64Of(zlibOf(gidBytes(2))) + "</data>"),
         "8 bytes, expected 16"},
        {"zliblong.tmx",
         mapWith("<data encoding=\"base64\" compression=\"zlib\">" +
                 base64Of(zlibOf(std::string(4 * 1024 * 1024, '\0'))) + "</data>"),
         "longer than the layer"},
        {"zlibcut.tmx",
         mapWith("<data encoding=\"base64\" compression=\"zlib\">" +
                 base64Of(zlibOf(gidBytes(4)).substr(0, 6)) + "</data>"),
         "corrupt zlib"},
        {"gzipjunk.tmx", mapWith("<data encoding=\"base64\" compression=\"gzip\">" + base64Of("not gzip at all") +
                                 "</data>"),
         "corrupt gzip"},
        {"layersize.tmx",
         "<map width=\"2\" height=\"2\"><layer name=\"L\" width=\"100000\" height=\"100000\"><data/></layer></map>",
         "bad layer size"},
        {"firstgid.tmx", mapWith("<data encoding=\"csv\">1,2,3,4</data>", "<tileset name=\"t\"/>"),
         "tileset without a firstgid"},
        {"notsx.tmx", mapWith("<data encoding=\"csv\">1,2,3,4</data>", "<tileset firstgid=\"1\" source=\"gone.tsx\"/>"),
         "gone.tsx cannot be read"},
    };
    for (const BadMap& c : cases) {
        LogCapture log;
        const std::optional<eng::TmxMapData> map = eng::loadTmx(toBytes(c.content), assetData("maps"), c.name);
        EXPECT_FALSE(map.has_value()) << c.name;
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        const std::string& line = log.lines()[0];
        EXPECT_EQ(line.rfind("loadTmx: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.name), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << c.name << ": " << line;
    }
}

TEST(TmxData, missingFileAndBrokenTsxLoadAsNoMap) {
    {
        // Each block has its own capture, which ends before the next begins, so both counts start
        // from zero.
        LogCapture log;
        const std::string path = assetData("maps/no_such_map.tmx");
        EXPECT_FALSE(eng::loadTmx(path).has_value());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(path), std::string::npos) << log.lines()[0];
    }
    {
        LogCapture log;
        // The fixture picture is no tileset: its bytes are not XML.
        const std::string text =
            mapWith("<data encoding=\"csv\">1,2,3,4</data>", "<tileset firstgid=\"1\" source=\"../tiles.png\"/>");
        EXPECT_FALSE(eng::loadTmx(toBytes(text), assetData("maps"), "badtsx.tmx").has_value());
        ASSERT_EQ(log.lines().size(), 1u);
        // The fault lies in the tileset's file, but the line must still name the map that asked
        // for it.
        EXPECT_NE(log.lines()[0].find("badtsx.tmx"), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("is not XML"), std::string::npos) << log.lines()[0];
    }
}

}  // namespace
