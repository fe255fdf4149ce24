/*
 * Prints a filled BmFont as .fnt text in a single pass, taking the page and char counts from the
 * vectors themselves so they match the lines that follow.
 */
#include "tools/font/BmFontText.h"

#include <sstream>

namespace fontbake {

std::string formatBmFont(const BmFont& font) {
    std::ostringstream out;
    out << "info face=\"" << font.face << "\" size=" << font.size
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 aa=1 padding=0,0,0,0 spacing="
        << font.spacing << "," << font.spacing << " outline=0\n";
    out << "common lineHeight=" << font.lineHeight << " base=" << font.base << " scaleW=" << font.scaleW
        << " scaleH=" << font.scaleH << " pages=" << font.pages.size()
        << " packed=0 alphaChnl=0 redChnl=4 greenChnl=4 blueChnl=4\n";
    // The id is the index in font.pages, so BmChar::page must count in this same order.
    for (size_t i = 0; i < font.pages.size(); ++i) out << "page id=" << i << " file=\"" << font.pages[i] << "\"\n";
    out << "chars count=" << font.chars.size() << "\n";
    for (const BmChar& c : font.chars) {
        // chnl=15 sets all four channel bits: the glyph uses the whole texel rather than one
        // packed channel.
        out << "char id=" << c.id << " x=" << c.x << " y=" << c.y << " width=" << c.width << " height=" << c.height
            << " xoffset=" << c.xoffset << " yoffset=" << c.yoffset << " xadvance=" << c.xadvance
            << " page=" << c.page << " chnl=15\n";
    }
    return out.str();
}

}  // namespace fontbake
