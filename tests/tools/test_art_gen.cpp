// Tests of the pixel-art generator: the source directives, the shelf packer,
// the frame list and map writers, and the contract of the committed atlas
// (every frame the game asks for exists, at the size it is drawn at).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <unistd.h>

#include "tools/atlas/ArtLibrary.h"
#include "tools/atlas/PlistWriter.h"
#include "tools/atlas/ShelfPacker.h"
#include "tools/atlas/TileMaps.h"

namespace fs = std::filesystem;

namespace {

// A throw-away art folder with a two-colour palette and a one-glyph font.
class ArtFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs of the suite on one machine apart.
        m_root = fs::path(::testing::TempDir()) /
                 ("art_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                  std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        writeFile("palette.txt", "# test palette\nr #ff0000\nb #0000ff80\n");
        writeFile("font.txt", "glyph I\n#\n#\nend\n");
    }
    void TearDown() override { fs::remove_all(m_root); }

    // The path is relative to the test's folder and may name subfolders, as "tiles/t/red.art"
    // does; they are created on the way. The stream is a temporary, so the file is flushed and
    // closed before the next statement reads it.
    void writeFile(const std::string& rel, const std::string& text) {
        fs::create_directories((m_root / rel).parent_path());
        std::ofstream(m_root / rel) << text;
    }
    std::string root() const { return m_root.string(); }

    // The canvas as rows of palette keys ('.' transparent), for readable expectations.
    static std::vector<std::string> keysOf(const art::Canvas& c) {
        std::vector<std::string> rows;
        for (int y = 0; y < c.height; ++y) {
            std::string row;
            for (int x = 0; x < c.width; ++x) {
                const art::Rgba p = c.at(x, y);
                // Alpha is tested first, because a transparent pixel counts as '.' whatever its
                // colour. After that every pixel without full red reads as 'b', which holds only
                // as long as the palette has just these two colours.
                row += p.a == 0 ? '.' : (p.r == 255 ? 'r' : 'b');
            }
            rows.push_back(row);
        }
        return rows;
    }

    fs::path m_root;
};

TEST_F(ArtFolder, DirectivesComposeSources) {
    // In derived, base's rows "rb." and "r.." become ".br" and "..r" when flipped. The swap turns
    // r into b but leaves b alone, giving ".bb" and "..b". The stamp then copies base's single
    // pixel at (0, 0), an r, to (0, 1), so the last row ends as "r.b".
    writeFile("base.art", "size 3 2\npic 0 0\nrb.\nr..\nend\n");
    writeFile("derived.art", "from base\nflipx\nswap rb\nstamp base 0 0 1 1 0 1\n");
    writeFile("lettered.art", "size 3 3\nscale 2\ntext 1 0 r 1 I\noutline b\n");
    art::ArtLibrary lib;
    std::string error;
    ASSERT_TRUE(lib.openLibrary(root(), error)) << error;

    const art::Canvas* derived = lib.renderSource("derived", error);
    ASSERT_NE(derived, nullptr) << error;
    EXPECT_EQ(keysOf(*derived), (std::vector<std::string>{".bb", "r.b"}));

    const art::Canvas* lettered = lib.renderSource("lettered", error);
    ASSERT_NE(lettered, nullptr) << error;
    // The glyph fills rows 0 and 1 of column 1. The outline takes only the side neighbours of a
    // red pixel, so the bottom corners, which touch one diagonally, stay transparent.
    EXPECT_EQ(keysOf(*lettered), (std::vector<std::string>{"brb", "brb", ".b."}));
    // The canvas keeps its 3 by 3 pixels; "scale 2" takes effect only in the image, where pixel
    // (3, 3) comes from canvas pixel (1, 1).
    const tools::Image image = lettered->toImage();
    EXPECT_EQ(image.width, 6);
    EXPECT_EQ(image.height, 6);
    EXPECT_EQ(image.at(3, 3)[0], 255);  // enlarged red pixel of column 1, row 1
    EXPECT_EQ(image.at(0, 0)[3], 0x80);  // the outline colour keeps its alpha
}

TEST_F(ArtFolder, BadSourcesFailWithTheirLine) {
    // Each key serves as file name and as the text looked for in the error. In "outside" a row two
    // wide starts at column 1 of a canvas two wide; "cycle" derives from itself and must end in an
    // error instead of endless recursion.
    const std::map<std::string, std::string> cases = {
        {"unknown_colour", "size 2 2\npic 0 0\nrq\nend\n"},
        {"outside", "size 2 2\npic 1 1\nrr\nend\n"},
        {"no_size", "fill r\n"},
        {"cycle", "from cycle\n"},
        {"no_glyph", "size 8 8\ntext 0 0 r 1 Q\n"},
        {"unclosed", "size 2 2\npic 0 0\nrr\n"},
    };
    art::ArtLibrary lib;
    std::string error;
    ASSERT_TRUE(lib.openLibrary(root(), error)) << error;
    for (const auto& [name, text] : cases) {
        writeFile(name + ".art", text);
        // Emptied for each case, so the text searched below can't be left over from the one
        // before.
        error.clear();
        EXPECT_EQ(lib.renderSource(name, error), nullptr) << name;
        EXPECT_NE(error.find(name), std::string::npos) << name << ": " << error;
    }
}

TEST(ShelfPacker, PlacesWithoutOverlapAndIndependentOfInputOrder) {
    std::vector<art::PackItem> items;
    // Widths run from 10 to 49 and heights from 5 to 34, with no height used twice; f1, for
    // instance, is 17 by 16.
    for (int i = 0; i < 30; ++i) items.push_back({"f" + std::to_string(i), 10 + (i * 7) % 40, 5 + (i * 11) % 30, 0, 0});
    // Copied before the first packing, since packShelves writes the positions into the list it is
    // given.
    std::vector<art::PackItem> reversed(items.rbegin(), items.rend());
    const int height = art::packShelves(items, 128, 2);
    ASSERT_GT(height, 0);
    for (size_t a = 0; a < items.size(); ++a) {
        const art::PackItem& p = items[a];
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x + p.width, 128);
        EXPECT_LE(p.y + p.height, height);
        for (size_t b = a + 1; b < items.size(); ++b) {
            const art::PackItem& q = items[b];
            // Two items are apart when a gap of at least 2 separates them on one axis. With p at x
            // 0 and 10 wide, q may start at x 12 on the same rows. The sheet's own edges need no
            // gap, as the bounds above show.
            const bool apart = p.x + p.width + 2 <= q.x || q.x + q.width + 2 <= p.x ||
                               p.y + p.height + 2 <= q.y || q.y + q.height + 2 <= p.y;
            EXPECT_TRUE(apart) << p.name << " touches " << q.name;
        }
    }
    EXPECT_EQ(art::packShelves(reversed, 128, 2), height);
    for (const art::PackItem& r : reversed) {
        // Positions are matched by name, as the two lists differ in order. The search always finds
        // its item, because both lists hold the same names.
        const auto same = std::find_if(items.begin(), items.end(), [&](const art::PackItem& i) { return i.name == r.name; });
        EXPECT_EQ(same->x, r.x);
        EXPECT_EQ(same->y, r.y);
    }
    // One pixel wider than the sheet: no shelf can hold it, and the height 0 reports that failure.
    std::vector<art::PackItem> tooWide = {{"wide", 129, 4, 0, 0}};
    EXPECT_EQ(art::packShelves(tooWide, 128, 2), 0);
}

TEST(PlistWriter, WritesFormatTwoFramesInNameOrder) {
    // Given in the reverse of name order, so the test fails if the writer merely keeps the order
    // of its input. The numbers are width, height, x, y.
    const std::vector<art::PackItem> frames = {{"item/i_gld.png", 20, 20, 0, 0}, {"etc/lock.png", 24, 30, 130, 64}};
    const std::string plist = art::writeFramePlist(frames, "characters.png", 512, 300);
    const size_t lock = plist.find("<key>etc/lock.png</key>");
    const size_t coin = plist.find("<key>item/i_gld.png</key>");
    ASSERT_NE(lock, std::string::npos);
    ASSERT_NE(coin, std::string::npos);
    EXPECT_LT(lock, coin);
    // The first string after the lock's key must be its frame, position before size; comparing the
    // two offsets ties the rectangle to this entry and not to another one.
    EXPECT_EQ(plist.find("<string>{{130,64},{24,30}}</string>"), plist.find("<string>", lock));
    EXPECT_NE(plist.find("<key>format</key>\n        <integer>2</integer>"), std::string::npos);
    EXPECT_NE(plist.find("<string>{512,300}</string>"), std::string::npos);
    EXPECT_EQ(plist.find("<true/>"), std::string::npos);  // nothing rotated
}

TEST_F(ArtFolder, MapsBecomeCsvTmxWithTheirTileIds) {
    // Tile ids follow the list file and start at 1, with 0 left for an empty cell: red is 1 and
    // blue 2, so "RB." becomes 1,2,0 and ".BR" becomes 0,2,1.
    writeFile("tiles/t/red.art", "size 2 2\nfill r\n");
    writeFile("tiles/t/blue.art", "size 2 2\nfill b\n");
    writeFile("tiles/t.list", "red\nblue\n");
    writeFile("maps/m.map", "tileset t\nsize 3 2\nlegend\nR red\nB blue\nend\nlayer Ground\nRB.\n.BR\nend\n");
    art::ArtLibrary lib;
    std::string error;
    ASSERT_TRUE(lib.openLibrary(root(), error)) << error;
    std::vector<art::Tileset> tilesets(1);
    ASSERT_TRUE(art::buildTileset(lib, "t", tilesets[0], error)) << error;
    EXPECT_EQ(tilesets[0].findTileId("blue"), 2);
    art::TileMap map;
    ASSERT_TRUE(art::readMapSource(root() + "/maps/m.map", tilesets, map, error)) << error;
    const std::string tmx = art::writeTmx(map, tilesets[0], "tiles/t.png");
    EXPECT_NE(tmx.find("<data encoding=\"csv\">\n1,2,0,\n0,2,1\n</data>"), std::string::npos) << tmx;
    EXPECT_NE(tmx.find("orientation=\"orthogonal\""), std::string::npos);
    EXPECT_NE(tmx.find("<image source=\"tiles/t.png\" width=\"16\" height=\"2\"/>"), std::string::npos) << tmx;

    // This map has no legend for its letters and gives one row where its size asks for two.
    writeFile("maps/bad.map", "tileset t\nsize 3 2\nlayer Ground\nRB.\nend\n");
    EXPECT_FALSE(art::readMapSource(root() + "/maps/bad.map", tilesets, map, error));
}

// The committed frame list must name every frame the game draws, with the
// sizes the screens are laid out for.
TEST(CommittedAtlas, HasEveryFrameTheGameUses) {
    std::ifstream in(std::string(PETA_RESOURCES_DIR) + "/image/characters.plist");
    ASSERT_TRUE(in) << "Resources/image/characters.plist is missing";
    std::stringstream text;
    text << in.rdbuf();
    const std::string plist = text.str();
    std::map<std::string, std::pair<int, int>> sizes;
    // Captures the name, width and height, and skips the position. The frame must be the first key
    // of its dict; an entry laid out otherwise is not collected and counts as missing below.
    const std::regex entry(R"(<key>([^<]+\.png)</key>\s*<dict>\s*<key>frame</key>\s*<string>\{\{\d+,\d+\},\{(\d+),(\d+)\}\}</string>)");
    for (auto it = std::sregex_iterator(plist.begin(), plist.end(), entry); it != std::sregex_iterator(); ++it)
        sizes[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3])};

    const std::map<std::string, std::pair<int, int>> fixed = {
        {"chara/hero_yellow.png", {96, 192}},
        {"etc/bg_header_16.png", {160, 16}},
        {"etc/bg_footer_16.png", {160, 16}},
    };
    for (const auto& [name, size] : fixed) {
        // Asked with count, because operator[] would add a missing name with size 0 by 0.
        ASSERT_TRUE(sizes.count(name)) << name;
        EXPECT_EQ(sizes[name], size) << name;
    }
    std::vector<std::string> names = {"etc/menu_base_0.png", "etc/menu_base_1.png", "etc/menu_frame.png",
        "etc/blank.png", "etc/pause_120x120.png", "etc/red_button_0.png", "etc/red_button_1.png",
        "etc/msg_find.png", "etc/msg_catch.png", "etc/msg_release.png", "item/sticon3b-3.png",
        "etc/pedestal.png", "etc/rock_big.png", "item/sticon4e-2.png", "item/i_gld.png", "etc/lock.png",
        "etc/new.png", "etc/mark_b_rs.png", "etc/mark_d_rs.png", "etc/mark_r_rs.png", "etc/mark_y_rs.png",
        "etc/Twitter_logo_blue.png", "fsm/broken_pillar.png", "fsm/broken_pillar_moss.png",
        "fsm/rubble_small.png", "fsm/rubble_big.png"};
    for (const char* price : {"050", "100", "150", "200", "250", "300"}) names.push_back(std::string("etc/coin_") + price + ".png");
    for (const char* dir : {"f", "fl", "fr", "b", "bl", "br"})
        for (const char* state : {"_0", "_1"}) names.push_back(std::string("etc/arrow_") + dir + state + ".png");
    for (const std::string& name : names) EXPECT_TRUE(sizes.count(name)) << name;

    // Pad arrows are drawn unscaled and must fit the pad's rows (106 points apart).
    for (const char* dir : {"f", "fl", "fr", "b", "bl", "br"}) {
        // A missing name would come back as 0 by 0 here and fit the limit, so the presence check
        // above has to cover each name used in these last two loops. Add new ones to names as
        // well.
        const auto size = sizes[std::string("etc/arrow_") + dir + "_0.png"];
        EXPECT_LE(size.second, 106) << dir;
        EXPECT_EQ(size, sizes[std::string("etc/arrow_") + dir + "_1.png"]) << dir;
    }
    // The board's pieces fill at most one 64-point cell at their 2x scale.
    for (const char* piece : {"etc/rock_big.png", "etc/pedestal.png", "fsm/rubble_big.png", "item/i_gld.png"}) {
        // At double scale a frame may measure at most 32 pixels a side: 32 gives exactly 64, 33
        // already gives 66.
        EXPECT_LE(sizes[piece].first * 2, 64) << piece;
        EXPECT_LE(sizes[piece].second * 2, 64) << piece;
    }
}

}  // namespace
