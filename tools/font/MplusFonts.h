// Renders glyphs from the three M+ 12-dot bitmap fonts: the Latin-1 font for
// U+0000-U+00FF, the JIS X 0201 font for half-width katakana (U+FF61-U+FF9F,
// char codes 0xA1-0xDF) and the JIS X 0208 font for everything else (kana,
// kanji, full-width symbols), whose char codes are JIS row/cell values.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/font/JisCodes.h"

namespace fontbake {

// One glyph as a 1-bit picture placed against the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;     // pixels from the pen position to the picture's left edge
    int top = 0;      // pixels from the baseline up to the picture's top row
    int advance = 0;  // pen movement after the glyph
    std::vector<uint8_t> ink;  // width * height, 1 where the pixel is set, rows from the top
};

class MplusFonts {
public:
    // Opens mplus_f12r, mplus_f12r-jisx0201 and mplus_j12r (.pcf.gz) in fontDir.
    // Null with a message in error when a font or a conversion is missing.
    static std::unique_ptr<MplusFonts> open(const std::string& fontDir, std::string& error);
    ~MplusFonts();

    // The glyph of cp, or nothing when none of the fonts has it.
    std::optional<GlyphBitmap> render(char32_t cp) const;

    // The code points the JIS X 0208 font has in rows first to last (row 1 and
    // 2 are the full-width punctuation and symbols, 3 digits and Latin letters,
    // 4 hiragana, 5 katakana), in JIS order.
    std::vector<char32_t> jisRowCodePoints(int firstRow, int lastRow) const;

    // Pixels from the baseline to the top of the line and the line's height,
    // the largest over the three fonts.
    int ascent() const { return m_ascent; }
    int lineHeight() const { return m_lineHeight; }

private:
    struct Faces;
    MplusFonts();

    std::unique_ptr<Faces> m_faces;
    JisCodes m_jis;
    int m_ascent = 0;
    int m_lineHeight = 0;
};

}  // namespace fontbake
