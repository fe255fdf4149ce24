// Text layout of the bitmap-font label with the game's own font: line
// breaks, alignment, wrapping, control characters and missing glyphs.
#include <algorithm>
#include <string>

#include "engine/assets/BmFontData.h"
#include "engine/assets/FileUtils.h"
#include "engine/scene/Label.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace eng;

namespace {

// The test loads the font file itself, so expected advances, line heights and glyph rectangles are
// read from the same data the labels use and no metric is hard-coded here.
class LabelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Labels name their font by a relative path, so the root must be set before make() is
        // called.
        Director::getInstance()->getFileUtils()->setResourceRoot(PETA_RESOURCES_DIR);
        font_ = loadBmFont(std::string(PETA_RESOURCES_DIR) + "/fonts/PixelMplus12.fnt");
        ASSERT_TRUE(font_.has_value());
    }
    Label* make(const std::string& text, TextHAlignment align = TextHAlignment::Left, int width = 0) {
        return Label::createWithBMFont("fonts/PixelMplus12.fnt", text, align, width);
    }
    // A code point the font lacks gives a default Rect, so a comparison with it says something
    // only for characters that are in the font.
    Rect sourceOf(uint32_t codePoint) const {
        const BmFontChar* c = font_->findChar(codePoint);
        return c ? Rect(static_cast<float>(c->x), static_cast<float>(c->y), static_cast<float>(c->width),
                        static_cast<float>(c->height))
                 : Rect();
    }

    std::optional<BmFontData> font_;
};

TEST_F(LabelTest, LineBreaksAreLfOrCrLf) {
    const float line = static_cast<float>(font_->lineHeight);
    for (const char* text : {"AB\nCD", "AB\r\nCD"}) {
        Label* label = make(text);
        EXPECT_EQ(label->getLineCount(), 2u) << text;
        EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * line) << text;
        EXPECT_EQ(label->getGlyphs().size(), 4u) << text;
    }
}

TEST_F(LabelTest, CentreAndRightAlignmentShiftTheShorterLine) {
    // With one letter throughout, the lines are 4 and 2 advances wide. The short one has 2
    // advances to spare: centring puts half of that on its left, right alignment all of it.
    const float advance = static_cast<float>(font_->findChar('A')->xAdvance);
    const struct {
        TextHAlignment align;
        float shift;
    } cases[] = {{TextHAlignment::Left, 0}, {TextHAlignment::Center, advance}, {TextHAlignment::Right, 2 * advance}};
    for (const auto& c : cases) {
        Label* label = make("AAAA\nAA", c.align);
        const auto& glyphs = label->getGlyphs();
        ASSERT_EQ(glyphs.size(), 6u);
        // The line break makes no glyph, so index 4 is the first letter of the second line. Taking
        // the difference cancels wherever the label itself begins.
        EXPECT_FLOAT_EQ(glyphs[4].quad.getMinX() - glyphs[0].quad.getMinX(), c.shift);
    }
}

TEST_F(LabelTest, WrapsAtTheLastSpaceBeforeTheWidth) {
    const int advance = font_->findChar('A')->xAdvance;
    // Six letters alone need six advances, so the text can't fit in five, while each word needs
    // only three. The break must therefore fall at the space.
    Label* label = make("AAA AAA", TextHAlignment::Left, advance * 5);
    EXPECT_EQ(label->getLineCount(), 2u);
    EXPECT_LE(label->getContentSize().width, static_cast<float>(advance * 5));
}

TEST_F(LabelTest, ControlCharactersAreSkippedAndMissingOnesShowTheBoxOnce) {
    LogCapture log;
    Label* control = make("\x08\xC3\x97");  // U+0008 then "×"
    ASSERT_EQ(control->getGlyphs().size(), 1u);
    EXPECT_EQ(control->getGlyphs()[0].source, sourceOf(0xD7));
    EXPECT_EQ(log.countContaining("no glyph"), 0u);

    // Three uses in two labels must give one log line, so the record of reported characters has to
    // outlive a single label. The glyph drawn in its place is U+FFFD.
    const std::string missing = "\xF0\x9F\x90\x89";  // U+1F409, not in the font
    Label* first = make("A" + missing);
    Label* second = make(missing + missing);
    ASSERT_EQ(first->getGlyphs().size(), 2u);
    EXPECT_EQ(first->getGlyphs()[1].source, sourceOf(0xFFFD));
    EXPECT_EQ(second->getGlyphs().size(), 2u);
    EXPECT_EQ(log.countContaining("no glyph for U+1F409"), 1u);
}

TEST_F(LabelTest, AMissingFontGivesAnEmptyLabelAndOneLine) {
    LogCapture log;
    // Creation still returns a usable label when the font can't be loaded, and the second request
    // for the same path adds no log line.
    Label* a = Label::createWithBMFont("fonts/none.fnt", "text");
    Label* b = Label::createWithBMFont("fonts/none.fnt", "text");
    EXPECT_TRUE(a->getGlyphs().empty());
    EXPECT_TRUE(b->getGlyphs().empty());
    EXPECT_EQ(log.countContaining("fonts/none.fnt"), 1u);
}

}  // namespace

TEST_F(LabelTest, ALabelWhollyOffTheScreenSubmitsNothing) {
    // Half of it over an edge, it is drawn.
    const struct {
        float x, y;
        bool drawn;
    } cases[] = {{320, 480, true}, {320, -20, false}, {320, 990, false}, {-200, 480, false}, {840, 480, false},
                 {320, 2, true}};
    for (const auto& c : cases) {
        Label* label = make("AB");
        label->enableGlow(Color4B(0, 0, 0, 255));
        label->enableShadow(Color4B(0, 0, 0, 255), Size(2, -2));
        label->setPosition(c.x, c.y);
        NullRenderer renderer;
        label->visit(renderer, AffineTransform::identity(), 255);
        EXPECT_EQ(renderer.getTriangleCount() > 0, c.drawn) << c.x << ", " << c.y;
    }
}
