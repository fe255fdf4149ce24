// AngelCode BMFont text fonts (.fnt) as plain data: the face, line metrics,
// page pictures and the glyph and kerning tables. The label node lays text
// out from this.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Bytes.h"

namespace eng {

struct BmFontChar {
    uint32_t id = 0;        // Unicode code point
    int x = 0;              // glyph rectangle in the page picture, pixels, y down
    int y = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;        // from the pen position to the rectangle's top-left
    int yOffset = 0;
    int xAdvance = 0;       // pen advance after the glyph
    int page = 0;
};

struct BmFontData {
    std::string sourceName;
    std::string face;       // info face, quotes removed
    int size = 0;           // info size (may be negative in some generators' output)
    int lineHeight = 0;     // common lineHeight
    int base = 0;
    int scaleW = 0;
    int scaleH = 0;
    int pages = 0;
    std::vector<std::string> pageFiles;  // by page id, joined to the .fnt's folder
    std::map<uint32_t, BmFontChar> chars;
    std::map<std::pair<uint32_t, uint32_t>, int> kernings;  // (first, second) -> amount

    const BmFontChar* findChar(uint32_t codePoint) const;    // nullptr when the font lacks it
    int getKerning(uint32_t first, uint32_t second) const;   // 0 when there is no pair
};

// Loads a text .fnt (LF or CR LF lines; quoted values may hold spaces).
// Nothing comes back when the file is missing, binary, has no "common" line,
// a malformed line, or a page id outside 0 ... pages - 1; one debug log line
// then names the file, the reason and the line number.
std::optional<BmFontData> loadBmFont(const std::string& path);
// The same from bytes; page files are joined to baseDir.
std::optional<BmFontData> loadBmFont(const Bytes& data, const std::string& baseDir, const std::string& sourceName);

}  // namespace eng
