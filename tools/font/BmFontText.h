// Writes the AngelCode BMFont text format (.fnt) that the game's labels read:
// info, common, one page line per texture and one char line per glyph.
#pragma once

#include <string>
#include <vector>

namespace fontbake {

struct BmChar {
    unsigned id = 0;  // Unicode code point
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
};

struct BmFont {
    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0;
    int scaleH = 0;
    int spacing = 0;                 // empty pixels kept between glyphs on the pages
    std::vector<std::string> pages;  // file names, relative to the .fnt
    std::vector<BmChar> chars;       // written in the given order
};

// The .fnt text, LF line ends. The glyphs are white: their shape is in the
// alpha channel and red, green and blue are one.
std::string formatBmFont(const BmFont& font);

}  // namespace fontbake
