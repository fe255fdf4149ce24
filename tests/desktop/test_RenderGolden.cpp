// Composite nodes drawn offscreen and compared with expected pictures under
// tests/data/golden: a nine-slice at three sizes, labels with glow and
// shadow, and a two-layer tile map with flipped tiles. A few probes at points
// whose colour follows from the scene guard the expected pictures themselves.
#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TmxTiledMap.h"

namespace golden {
namespace {

using eng::Color4B;
using eng::Vec2;

constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kMagenta{255, 0, 255, 255};
constexpr Color4B kCyan{0, 255, 255, 255};
constexpr Color4B kOrange{255, 128, 0, 255};
constexpr Color4B kPurple{128, 0, 255, 255};
constexpr Color4B kGrey{128, 128, 128, 255};
constexpr Color4B kClear{0, 0, 0, 0};

// 12 × 12: 4-pixel corners red, green, blue, yellow (clockwise from the top
// left), edges magenta (top), purple (right), cyan (bottom), orange (left),
// a grey centre.
Color4B nineSliceColour(int x, int y) {
    // Pixels 0 to 3, 4 to 7 and 8 to 11 form the three bands: (9, 2) is column 2, row 0, and so
    // green.
    const int col = x < 4 ? 0 : (x < 8 ? 1 : 2);
    const int row = y < 4 ? 0 : (y < 8 ? 1 : 2);
    static const Color4B grid[3][3] = {
        {kRed, kMagenta, kGreen},
        {kOrange, kGrey, kPurple},
        {kBlue, kCyan, kYellow},
    };
    return grid[row][col];
}

// 5 × 7 glyphs for a two-letter font.
const char* const kGlyphA[7] = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
const char* const kGlyphB[7] = {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};

Color4B fontPageColour(int x, int y) {
    // Row 7 of the page lies below the glyphs and stays transparent, as do the three columns after
    // each letter.
    if (y >= 7) return kClear;
    const char* const* glyph = x < 8 ? kGlyphA : kGlyphB;
    // B starts at x 8, as its entry in the font text says: (10, 0) reads column 2 of the first row
    // of B, which is white.
    const int gx = x < 8 ? x : x - 8;
    if (gx >= 5) return kClear;
    return glyph[y][gx] == '#' ? kWhite : kClear;
}

// The rectangles, the 16 × 8 page size and the page's file name have to agree with fontPageColour
// and the file written in SetUpTestSuite. An advance of 6 leaves one empty column after a 5-pixel
// letter; the space draws nothing and only advances by 4.
const char* const kFont =
    "info face=\"Tiny\" size=8 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 aa=1 "
    "padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=9 base=7 scaleW=16 scaleH=8 pages=1 packed=0\n"
    "page id=0 file=\"tiny_0.png\"\n"
    "chars count=3\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15\n"
    "char id=65 x=0 y=0 width=5 height=7 xoffset=0 yoffset=1 xadvance=6 page=0 chnl=15\n"
    "char id=66 x=8 y=0 width=5 height=7 xoffset=0 yoffset=1 xadvance=6 page=0 chnl=15\n";

// Tile 1: white, red left column, blue bottom row (no two of the eight
// flips look alike). Tile 2: a green 3 × 3 block in the top-left corner.
Color4B tileColour(int x, int y) {
    if (x < 8) {
        // The left column is tested first, so the corner it shares with the bottom row is red.
        if (x == 0) return kRed;
        if (y == 7) return kBlue;
        return kWhite;
    }
    // Tile 2 starts at x 8 of the picture, so its block is x 8 to 10. The rest is transparent and
    // lets the lower layer show through.
    return (x - 8 < 3 && y < 3) ? kGreen : kClear;
}

// Row 0: plain, H, V, H+V; row 1: the same with the diagonal flip.
const char* const kMap =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<map version=\"1.2\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"4\" height=\"2\" "
    "tilewidth=\"8\" tileheight=\"8\">\n"
    " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"2\" columns=\"2\">\n"
    "  <image source=\"tiles.png\" width=\"16\" height=\"8\"/>\n"
    " </tileset>\n"
    " <layer name=\"Ground\" width=\"4\" height=\"2\">\n"
    "  <data encoding=\"csv\">\n"
    "1,2147483649,1073741825,3221225473,\n"
    "536870913,2684354561,1610612737,3758096385\n"
    "  </data>\n"
    " </layer>\n"
    " <layer name=\"Top\" width=\"4\" height=\"2\">\n"
    "  <data encoding=\"csv\">\n"
    "2,0,2147483650,0,\n"
    "0,1073741826,0,3221225474\n"
    "  </data>\n"
    " </layer>\n"
    "</map>\n";

class GoldenTest : public RenderTest {
protected:
    // Runs once, before the first test of the suite. The files go into the folder that SetUp()
    // makes the resource root, and the names tiny_0.png and tiles.png have to match those inside
    // the font and map texts.
    static void SetUpTestSuite() {
        const std::string& dir = fixtureDir();
        writeFixturePng(dir + "/nine.png", 12, 12, nineSliceColour);
        writeFixturePng(dir + "/tiny_0.png", 16, 8, fontPageColour);
        writeFixtureFile(dir + "/tiny.fnt", kFont);
        writeFixturePng(dir + "/tiles.png", 16, 8, tileColour);
        writeFixtureFile(dir + "/flips.tmx", kMap);
    }
};

TEST_F(GoldenTest, NineSliceKeepsCornersAtThreeSizes) {
    eng::Scene* scene = runScene();
    // The natural size, a stretched one, and 6 × 6, which is less than the 8 pixels that two
    // corners need side by side.
    const struct {
        Vec2 at;
        eng::Size size;
    } pieces[] = {{{120, 800}, {12, 12}}, {{380, 800}, {40, 20}}, {{120, 560}, {6, 6}}};
    for (const auto& piece : pieces) {
        eng::Scale9Sprite* nine = eng::Scale9Sprite::create();
        // The centre rectangle starts at 4 and is 4 wide, which leaves borders of 4 pixels on each
        // side of the 12-pixel picture.
        ASSERT_TRUE(nine->initWithFile("nine.png", eng::Rect(4, 4, 4, 4)));
        // Smooth sampling would mix neighbouring colours at this scale, and the probes allow no
        // tolerance.
        nine->getSpriteFrame()->getTexture()->setAliasTexParameters();
        nine->setPreferredSize(piece.size);
        nine->setPosition(piece.at);
        nine->setScale(4);
        scene->addChild(nine);
    }
    // The corner probes sit 8 pixels inside the edges, the middle of a 16-pixel corner: 300 + 8 =
    // 308 and 840 - 8 = 832. The other two sizes have no probes and are held by the expected
    // picture alone.
    drawFrame();

    // The 40 × 20 one covers x 300 … 460, y 760 … 840; its corners stay 16 pixels.
    expectProbes({
        {308, 832, kRed, "top-left corner"},
        {452, 832, kGreen, "top-right corner"},
        {308, 768, kBlue, "bottom-left corner"},
        {452, 768, kYellow, "bottom-right corner"},
        {380, 832, kMagenta, "top edge, stretched"},
        {308, 800, kOrange, "left edge, stretched"},
        {380, 800, kGrey, "centre"},
        {380, 845, kBlack, "above it"},
    });
    EXPECT_TRUE(matchesGolden(*renderer_, "nine_slice_sizes"));
}

TEST_F(GoldenTest, LabelsWithGlowAndShadow) {
    eng::Scene* scene = runScene();
    // On the bare black frame a black glow could not be seen.
    scene->addChild(eng::LayerColor::create(Color4B(90, 110, 160, 255)));

    // The lines differ in length, their advances adding up to 28 and 18, so the alignment shows.
    // The space is covered as well.
    eng::Label* both = eng::Label::createWithBMFont("tiny.fnt", "AB BA\nBAA", eng::TextHAlignment::Left);
    // A font that failed to load would otherwise lead to a puzzling picture mismatch.
    ASSERT_FALSE(both->getGlyphs().empty());
    both->enableGlow(Color4B(0, 0, 0, 255));
    both->enableShadow(Color4B(120, 0, 0, 255), eng::Size(2, -2));
    both->setAliasTexParameters();
    both->setScale(6);
    both->setPosition(320, 700);
    scene->addChild(both);

    // The one-letter line has to sit in the middle above the longer one. This label has a glow but
    // no shadow, and a tint on the letters.
    eng::Label* centred = eng::Label::createWithBMFont("tiny.fnt", "A\nABA", eng::TextHAlignment::Center);
    centred->enableGlow(Color4B(0, 0, 0, 255));
    centred->setColor(eng::Color3B(255, 220, 0));
    centred->setAliasTexParameters();
    centred->setScale(6);
    centred->setPosition(320, 350);
    scene->addChild(centred);
    drawFrame();

    // No probes guard this scene, so look closely at the picture whenever it is regenerated.
    EXPECT_TRUE(matchesGolden(*renderer_, "label_glow_shadow"));
}

// The top three bits of a cell number in the map hold the flips: 2147483648 horizontal, 1073741824
// vertical, 536870912 diagonal. The rest is the tile, so 3758096385 is tile 1 with all three. The
// diagonal flip swaps x and y, which turns the red left column into the top row.
TEST_F(GoldenTest, TileMapLayersWithFlippedTiles) {
    eng::Scene* scene = runScene();
    eng::TMXTiledMap* map = eng::TMXTiledMap::create("flips.tmx");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getLayers().size(), 2u);
    for (eng::TMXLayer* layer : map->getLayers()) layer->setAliasTexParameters();
    map->setScale(8);
    map->setPosition(100, 500);
    scene->addChild(map);
    // The map covers x 100 to 356 and y 500 to 628, and one texel is 8 pixels wide. The second
    // cell starts at 100 + 64 = 164, so its mirrored red column is x 220 to 228 and the probe at
    // 224 hits its middle.
    drawFrame();

    // Cells are 64 pixels; row 0 is the upper row (y 564 … 628).
    expectProbes({
        {104, 590, kRed, "plain tile, left column"},
        {130, 568, kBlue, "plain tile, bottom row"},
        {116, 616, kGreen, "upper layer over the plain tile"},
        {224, 590, kRed, "H flip, right column"},
        {190, 568, kBlue, "H flip, bottom row"},
        {250, 624, kBlue, "V flip, top row"},
        {130, 560, kRed, "diagonal flip, top row"},
        {160, 530, kBlue, "diagonal flip, right column"},
        {96, 560, kBlack, "left of the map"},
    });
    EXPECT_TRUE(matchesGolden(*renderer_, "tmx_flipped_layers"));
}

}  // namespace
}  // namespace golden
