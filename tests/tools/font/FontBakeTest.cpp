// Checks the pieces of the font baker: UTF-8 decoding, the JIS mapping, the
// text-source scan, the page packing, and that baked glyphs reproduce the M+
// pictures on a common baseline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tools/font/FontBaker.h"
#include "tools/font/JisCodes.h"
#include "tools/font/MplusFonts.h"
#include "tools/font/ShelfPacker.h"
#include "tools/font/TextScan.h"

namespace fontbake {
namespace {

namespace fs = std::filesystem;

TEST(FontBakeUtf8, DecodesAndSkipsMalformedBytes) {
    struct Case {
        std::string bytes;
        std::vector<char32_t> cps;
        std::vector<size_t> bad;
    };
    const Case cases[] = {
        {"A\xC3\x97", {U'A', 0xD7}, {}},
        {"\xE5\xB2\xA9\xF0\x9F\x98\x80", {0x5CA9, 0x1F600}, {}},
        {"\xC0\x80z", {U'z'}, {0, 1}},                 // overlong NUL; the stray 0x80 is skipped too
        {"\xED\xA0\x80", {}, {0, 1, 2}},               // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", {}, {0, 1, 2, 3}},        // past U+10FFFF
        {"x\xE3\x81", {U'x'}, {1, 2}},                 // cut off at the end
        {"\xFF\xE3\x81\x82", {0x3042}, {0}},           // a byte that never leads
    };
    for (const Case& c : cases) {
        std::vector<size_t> bad;
        EXPECT_EQ(decodeUtf8(c.bytes, &bad), c.cps) << c.bytes;
        EXPECT_EQ(bad, c.bad) << c.bytes;
    }
}

TEST(FontBakeJis, MapsUnicodeToJisRowCell) {
    JisCodes jis;
    ASSERT_TRUE(jis.isReady());
    struct Case {
        char32_t cp;
        uint16_t code;
    };
    const Case cases[] = {
        {0x3042, 0x2422},   // あ
        {0x4E9C, 0x3021},   // 亜, first kanji
        {0x5CA9, 0x3464},   // 岩
        {0x3000, 0x2121},   // ideographic space
        {0x25A0, 0x2223},   // ■
        {0x301C, 0x2141},   // 〜 wave dash
        {0xFF5E, 0x2141},   // ～ full-width tilde, through the Windows mapping
        {0xFF0D, 0x215D},   // － full-width hyphen-minus, likewise
        {0x2460, 0x2D21},   // ① (row 13)
        {0xFF71, 0},        // half-width ｱ is not JIS X 0208
        {0x4FE0, 0},        // 俠, only in the supplementary set
        {U'A', 0},
        {0x1F600, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(jis.jisFromUnicode(c.cp), c.code) << std::hex << c.cp;
    EXPECT_EQ(jis.unicodeFromJis(0x2422), char32_t(0x3042));
    EXPECT_EQ(jis.unicodeFromJis(0x2121), char32_t(0x3000));
    EXPECT_EQ(jis.unicodeFromJis(0x227F), char32_t(0));  // cell 95 does not exist
}

class FontBakeScan : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("fontbake_scan_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "src" / "deep");
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const fs::path& rel, const std::string& bytes) {
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
    fs::path root;
};

TEST_F(FontBakeScan, CollectsListedTextsOnly) {
    write("src/a.cpp", "label(\"\xE5\xB2\xA9\");");          // 岩
    write("src/deep/b.h", "// \xE7\x9B\xA4\n");               // 盤
    write("src/notes.txt", "\xE9\x81\xB8");                   // 選, wrong extension
    write("extra.txt", "# list\n\xE3\x83\xAA\r\n");           // リ
    write("list.txt", "# comment\n\ndir src .cpp .h\ndir not-yet .strings\nfile extra.txt\n");
    std::set<char32_t> chars;
    std::vector<std::string> errors, warnings;
    EXPECT_TRUE(scanTextSources(root.string(), (root / "list.txt").string(), chars, errors, warnings));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(chars.count(0x5CA9) && chars.count(0x76E4) && chars.count(0x30EA));
    EXPECT_FALSE(chars.count(0x9078));
}

TEST_F(FontBakeScan, ReportsBadListsAndBadText) {
    write("src/bad.cpp", "ok\xFF");
    write("list.txt", "dir src .cpp\nfile gone.txt\nglob *.cpp\ndir src\nfile\n");
    std::set<char32_t> chars;
    std::vector<std::string> errors, warnings;
    EXPECT_FALSE(scanTextSources(root.string(), (root / "list.txt").string(), chars, errors, warnings));
    EXPECT_EQ(errors.size(), 4u);   // missing file, unknown entry, no extensions, no path
    ASSERT_EQ(warnings.size(), 1u);  // the stray byte is skipped, not fatal
    EXPECT_NE(warnings[0].find("src/bad.cpp"), std::string::npos);
    EXPECT_TRUE(chars.count(U'k'));
}

TEST(FontBakePacker, KeepsGapsAndPicksTheSmallestPage) {
    std::vector<PackSize> sizes;
    for (int i = 0; i < 300; ++i) sizes.push_back(PackSize{1 + i % 12, 1 + (i * 7) % 13});
    sizes.push_back(PackSize{0, 0});
    PackResult r;
    ASSERT_TRUE(packOnSmallestPages(sizes, 1, 1024, r));
    EXPECT_EQ(r.pageCount, 1);
    // A page one step smaller must not hold everything.
    PackResult smaller;
    ASSERT_TRUE(packShelves(sizes, r.pageWidth == r.pageHeight ? r.pageWidth : r.pageWidth / 2,
                            r.pageWidth == r.pageHeight ? r.pageHeight / 2 : r.pageHeight, 1, smaller));
    EXPECT_GT(smaller.pageCount, 1);
    for (size_t i = 0; i + 1 < sizes.size(); ++i) {
        const PackSpot& a = r.spots[i];
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, 1);
        EXPECT_LE(a.x + sizes[i].width + 1, r.pageWidth);
        EXPECT_LE(a.y + sizes[i].height + 1, r.pageHeight);
        for (size_t j = i + 1; j + 1 < sizes.size(); ++j) {
            const PackSpot& b = r.spots[j];
            const bool apart = a.x + sizes[i].width + 1 <= b.x || b.x + sizes[j].width + 1 <= a.x ||
                               a.y + sizes[i].height + 1 <= b.y || b.y + sizes[j].height + 1 <= a.y;
            ASSERT_TRUE(apart) << i << " and " << j << " touch";
        }
    }
    // Too many for one page of the largest size: more pages.
    std::vector<PackSize> many(2000, PackSize{30, 30});
    ASSERT_TRUE(packOnSmallestPages(many, 1, 256, r));
    EXPECT_EQ(r.pageWidth, 256);
    EXPECT_EQ(r.pageCount, 2000 / (8 * 8) + 1);
    EXPECT_FALSE(packShelves({PackSize{300, 10}}, 256, 256, 1, r));
}

class FontBakeGlyphs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        fonts = MplusFonts::open(MPLUS_FONT_DIR, error).release();
        ASSERT_NE(fonts, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    static MplusFonts* fonts;
};
MplusFonts* FontBakeGlyphs::fonts = nullptr;

const BmChar* findChar(const BmFont& f, char32_t id) {
    for (const BmChar& c : f.chars)
        if (c.id == id) return &c;
    return nullptr;
}

// Whether pixel (x, y) of the glyph's cell, pen at x = 0 and the top of the
// line at y = 0, is set in the baked page.
bool bakedInk(const BakedFont& b, const BmChar& c, int x, int y) {
    const int px = x - c.xoffset, py = y - c.yoffset;
    if (px < 0 || py < 0 || px >= c.width || py >= c.height) return false;
    return b.pages[c.page].at(c.x + px, c.y + py)[3] == 255;
}

TEST_F(FontBakeGlyphs, BakedGlyphsRedrawTheFontOnOneBaseline) {
    const std::set<char32_t> chars = {U' ', U'A', U'g', 0xD7, 0x3042, 0x5CA9, 0x30EA, 0xFF71, 0x3000, 0x1F600};
    BakedFont b;
    std::string error;
    ASSERT_TRUE(bakeFont(*fonts, chars, "T", b, error)) << error;
    EXPECT_EQ(b.missing, std::vector<char32_t>{0x1F600});
    ASSERT_EQ(b.font.chars.size(), chars.size() - 1);
    EXPECT_EQ(b.font.pages, std::vector<std::string>{"T_0.png"});
    EXPECT_EQ(b.font.lineHeight, 13);
    EXPECT_EQ(b.font.base, 11);

    const struct {
        char32_t cp;
        int advance;
    } advances[] = {{U' ', 6}, {U'A', 6}, {U'g', 6}, {0xD7, 6}, {0x3042, 12}, {0x5CA9, 12}, {0x30EA, 12},
                    {0xFF71, 6}, {0x3000, 12}};
    for (const auto& a : advances) {
        const BmChar* c = findChar(b.font, a.cp);
        ASSERT_NE(c, nullptr) << std::hex << a.cp;
        EXPECT_EQ(c->xadvance, a.advance) << std::hex << a.cp;
        // Every pixel of the font's own picture, placed by its bearing against
        // the baseline, is in the baked glyph, and nothing else is.
        const GlyphBitmap g = *fonts->render(a.cp);
        for (int y = 0; y < b.font.lineHeight; ++y) {
            for (int x = 0; x < a.advance; ++x) {
                const int gx = x - g.left, gy = y - (b.font.base - g.top);
                const bool want = gx >= 0 && gy >= 0 && gx < g.width && gy < g.height &&
                                  g.ink[static_cast<size_t>(gy) * g.width + gx];
                ASSERT_EQ(bakedInk(b, *c, x, y), want) << std::hex << a.cp << std::dec << " at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(findChar(b.font, U' ')->width, 0);
    EXPECT_EQ(findChar(b.font, 0x3000)->width, 0);
}

TEST_F(FontBakeGlyphs, ReplacementIsAHollowFullWidthBox) {
    BakedFont b;
    std::string error;
    ASSERT_TRUE(bakeFont(*fonts, {kReplacementChar}, "T", b, error)) << error;
    ASSERT_EQ(b.font.chars.size(), 1u);
    const BmChar& c = b.font.chars[0];
    EXPECT_EQ(c.xadvance, 12);
    EXPECT_EQ(c.width, 10);
    EXPECT_EQ(c.height, 11);
    EXPECT_EQ(c.yoffset + c.height, b.font.base + 1);  // bottom edge on the kanji's lowest row
    for (int y = c.yoffset; y < c.yoffset + c.height; ++y) {
        for (int x = c.xoffset; x < c.xoffset + c.width; ++x) {
            const bool edge = x == c.xoffset || y == c.yoffset || x == c.xoffset + c.width - 1 ||
                              y == c.yoffset + c.height - 1;
            ASSERT_EQ(bakedInk(b, c, x, y), edge) << x << "," << y;
        }
    }
}

TEST_F(FontBakeGlyphs, FixedCoverageHasTheKanaAndSymbolRows) {
    const std::set<char32_t> cover = fixedCoverage(*fonts);
    for (char32_t cp : {0x20, 0x7E, 0xA0, 0xFF, 0x3041, 0x3093, 0x30A1, 0x30F6, 0x30FC, 0x3001, 0x3002, 0x300C,
                        0x300D, 0x30FB, 0x301C, 0xFF01, 0xFF1F, 0xFF08, 0xFF09, 0xFF1A, 0xFF5E, 0xFF10, 0xFF21,
                        0xFF61, 0xFF9F, 0x3000, 0x25A0, 0xD7, 0x2190, 0xFFFD})
        EXPECT_TRUE(cover.count(cp)) << std::hex << cp;
    EXPECT_FALSE(cover.count(0x4E9C));  // kanji come from the texts only
    EXPECT_FALSE(needsGlyph(0x0A));
    EXPECT_FALSE(needsGlyph(0xFEFF));
    EXPECT_TRUE(needsGlyph(0x5CA9));
}

}  // namespace
}  // namespace fontbake
