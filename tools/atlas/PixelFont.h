// A tiny bitmap font for lettering inside pixel-art sources (price badges,
// balloons, the loading picture). Glyphs are drawn in the font source as rows
// of '#' (ink) and '.' (empty), one glyph per UTF-8 character.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace art {

struct Glyph {
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;  // each row width characters, '#' = ink
};

class PixelFont {
public:
    // Reads blocks "glyph C" (C one UTF-8 character, or the word "space"),
    // followed by the glyph's rows and a line "end".
    bool loadFont(const std::string& path, std::string& error);

    const Glyph* findGlyph(char32_t code) const;

    // Splits UTF-8 text into code points; false when the text is not UTF-8.
    static bool decodeUtf8(const std::string& text, std::vector<char32_t>& out);

private:
    std::map<char32_t, Glyph> m_glyphs;
};

}  // namespace art
