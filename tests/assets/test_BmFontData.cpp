#include "engine/assets/BmFontData.h"

#include <gtest/gtest.h>

#include <string>

#include "AssetTestData.h"
#include "engine/assets/FileUtils.h"

namespace {

// A failed ASSERT in here leaves only this helper; the calling test carries on after it.
void expectFixtureFont(const eng::BmFontData& font, const std::string& folder) {
    EXPECT_EQ(font.face, "Pixel Mplus 12");
    EXPECT_EQ(font.size, 12);
    EXPECT_EQ(font.lineHeight, 13);
    EXPECT_EQ(font.base, 11);
    EXPECT_EQ(font.scaleW, 256);
    EXPECT_EQ(font.scaleH, 128);
    EXPECT_EQ(font.pages, 2);
    ASSERT_EQ(font.pageFiles.size(), 2u);
    EXPECT_EQ(font.pageFiles[0], folder + "/PixelMplus12_0.png");
    EXPECT_EQ(font.pageFiles[1], folder + "/PixelMplus12_1.png");

    EXPECT_EQ(font.chars.size(), 3u);
    const eng::BmFontChar* a = font.findChar('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, 8);
    EXPECT_EQ(a->width, 6);
    EXPECT_EQ(a->height, 9);
    EXPECT_EQ(a->yOffset, 2);
    EXPECT_EQ(a->xAdvance, 7);
    const eng::BmFontChar* hiragana = font.findChar(0x3042);  // あ
    ASSERT_NE(hiragana, nullptr);
    EXPECT_EQ(hiragana->y, 16);
    // Offsets are signed, and this glyph sits on the second page, so a reader that left every page
    // at 0 would be noticed.
    EXPECT_EQ(hiragana->xOffset, -1);
    EXPECT_EQ(hiragana->page, 1);
    EXPECT_EQ(font.findChar('B'), nullptr);

    EXPECT_EQ(font.getKerning('A', ' '), -1);
    // Kerning depends on the order of the pair: 'A' then space has -1, the reverse has no entry
    // and reads as 0.
    EXPECT_EQ(font.getKerning(' ', 'A'), 0);
}

TEST(BmFontData, readsTheFixtureWithCrLfLines) {
    LogCapture log;
    const std::string path = assetData("fonts/PixelMplus12.fnt");
    const std::optional<eng::BmFontData> font = eng::loadBmFont(path);
    ASSERT_TRUE(font.has_value()) << (log.lines().empty() ? "" : log.lines()[0]);
    EXPECT_EQ(font->sourceName, path);
    expectFixtureFont(*font, assetData("fonts"));
    EXPECT_TRUE(log.lines().empty());
}

TEST(BmFontData, lfLinesReadTheSame) {
    std::string text;
    ASSERT_TRUE(eng::readFileString(assetData("fonts/PixelMplus12.fnt"), eng::FileKind::Font, text));
    std::string lf;
    for (char c : text) {
        if (c != '\r') lf.push_back(c);
    }
    ASSERT_NE(lf, text);
    const std::optional<eng::BmFontData> font = eng::loadBmFont(toBytes("\xEF\xBB\xBF" + lf), "here", "lf.fnt");
    ASSERT_TRUE(font.has_value());
    expectFixtureFont(*font, "here");
}

TEST(BmFontData, badFilesLoadAsNoFontWithOneLogLine) {
    const std::string common = "common lineHeight=13 base=11 scaleW=64 scaleH=64 pages=1\n";
    struct Case {
        const char* name;
        // A std::string because the binary case contains zero bytes and needs its explicit length
        // of 8; a plain C string would end at the first zero.
        std::string content;
        const char* reason;
    };
    const Case cases[] = {
        {"empty.fnt", "", "no common line"},
        {"nocommon.fnt", "info face=\"A\" size=12\nchar id=65 x=0\n", "no common line"},
        {"binary.fnt", std::string("BMF\x03\x01\x00\x00\x00", 8), "binary"},
        {"quote.fnt", "info face=\"Pixel Mplus size=12\n" + common, "unterminated quote on line 1"},
        {"pageid.fnt", common + "page id=1 file=\"a.png\"\n", "page id out of range on line 2"},
        {"pagefirst.fnt", "page id=0 file=\"a.png\"\n" + common, "page id out of range on line 1"},
        {"pages.fnt", "common lineHeight=13 pages=99999999\n", "bad page count"},
        {"number.fnt", common + "char id=65 x=1O y=0\n", "bad number for 'x' on line 2"},
        {"size.fnt", "info face=\"A\" size=twelve\n" + common, "bad number for 'size' on line 1"},
        {"charpage.fnt", common + "char id=65 page=3\n", "char 65 names page 3 of 1"},
        {"charid.fnt", common + "char id=-1 page=0\n", "char id is not a code point"},
        {"kerning.fnt", common + "kerning first=-5 second=65 amount=1\n", "bad kerning pair"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one line covers that case alone.
        LogCapture log;
        EXPECT_FALSE(eng::loadBmFont(toBytes(c.content), "", c.name).has_value()) << c.name;
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        const std::string& line = log.lines()[0];
        EXPECT_EQ(line.rfind("loadBmFont: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.name), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << c.name << ": " << line;
    }

    LogCapture log;
    // A file that cannot be opened follows the same rule, and its one line names the full path.
    const std::string missing = assetData("fonts/none.fnt");
    EXPECT_FALSE(eng::loadBmFont(missing).has_value());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(missing), std::string::npos);
}

}  // namespace
