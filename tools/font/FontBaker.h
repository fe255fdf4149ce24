// Turns a set of code points into a baked bitmap font: trims each M+ glyph to
// its ink, packs the glyphs onto white-on-transparent pages and fills in the
// BMFont metrics so that every glyph sits on one common baseline.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/common/PngWriter.h"
#include "tools/font/BmFontText.h"
#include "tools/font/MplusFonts.h"

namespace fontbake {

// The code point that gets the hollow box the labels draw for characters the
// font lacks.
constexpr char32_t kReplacementChar = 0xFFFD;

// What every build of the font covers, whatever the texts use: ASCII, the
// Latin-1 letters and symbols, JIS X 0208 rows 1-5 (full-width punctuation and
// symbols, digits and Latin letters, hiragana, katakana), full-width ASCII
// U+FF01-U+FF5E, half-width katakana U+FF61-U+FF9F, the ideographic space, and
// the replacement box.
std::set<char32_t> fixedCoverage(const MplusFonts& fonts);

// Whether a character found in a text needs a glyph: controls, the byte-order
// mark and other format marks that draw nothing are left out.
bool needsGlyph(char32_t cp);

struct BakedFont {
    BmFont font;
    std::vector<tools::Image> pages;
    std::vector<char32_t> missing;  // asked for but in none of the fonts, in code-point order
};

// Bakes the glyphs of chars (sorted by code point); page files are named
// face + "_" + page index + ".png". False with a message when the glyphs do not fit.
bool bakeFont(const MplusFonts& fonts, const std::set<char32_t>& chars, const std::string& face, BakedFont& out,
              std::string& error);

}  // namespace fontbake
