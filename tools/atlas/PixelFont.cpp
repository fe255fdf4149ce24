/*
 * Reads a text-drawn bitmap font and looks glyphs up by code point. decodeUtf8 serves both sides:
 * loadFont uses it to turn a glyph's name into its map key, and callers use it to split text
 * before calling findGlyph.
 */
#include "tools/atlas/PixelFont.h"

#include <fstream>

namespace art {

bool PixelFont::decodeUtf8(const std::string& text, std::vector<char32_t>& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (c < 0x80) {
            code = c;
        } else if ((c & 0xE0) == 0xC0) {
            // The lead byte gives the top bits and each following byte adds six. For C3 A9, 0x03
            // shifted left by 6 and joined with 0x29 gives 0xE9.
            code = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            code = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            code = c & 0x07;
            extra = 3;
        } else {
            return false;
        }
        // Refuses a sequence cut off by the end of the text before its following bytes are read.
        if (i + extra >= text.size() && extra > 0) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            code = (code << 6) | (cc & 0x3F);
        }
        out.push_back(code);
        i += 1 + extra;
    }
    return true;
}

bool PixelFont::loadFont(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::string line;
    int lineNo = 0;
    // Null between glyphs, otherwise the glyph whose rows are being read. Comments and blank lines
    // are skipped only while it is null, since '#' inside a glyph is ink.
    Glyph* open = nullptr;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string where = path + ":" + std::to_string(lineNo) + ": ";
        if (open == nullptr) {
            if (line.empty() || line[0] == '#') continue;
            if (line.rfind("glyph ", 0) != 0) {
                error = where + "expected 'glyph C'";
                return false;
            }
            const std::string name = line.substr(6);
            std::vector<char32_t> codes;
            if (name == "space") {
                codes.push_back(U' ');
            } else if (!decodeUtf8(name, codes) || codes.size() != 1) {
                error = where + "a glyph names exactly one character";
                return false;
            }
            open = &m_glyphs[codes[0]];
            *open = Glyph{};
            continue;
        }
        if (line == "end") {
            if (open->rows.empty()) {
                error = where + "glyph without rows";
                return false;
            }
            open = nullptr;
            continue;
        }
        // The first row sets the width and later rows must match it, so drawing can index every
        // row up to width.
        if (!open->rows.empty() && static_cast<int>(line.size()) != open->width) {
            error = where + "glyph rows differ in width";
            return false;
        }
        for (char c : line) {
            if (c != '#' && c != '.') {
                error = where + "glyph rows use only '#' and '.'";
                return false;
            }
        }
        open->width = static_cast<int>(line.size());
        open->rows.push_back(line);
        open->height = static_cast<int>(open->rows.size());
    }
    if (open != nullptr) {
        error = path + ": last glyph has no 'end'";
        return false;
    }
    return true;
}

// The pointer refers into the font's own map; null means the character has no glyph.
const Glyph* PixelFont::findGlyph(char32_t code) const {
    const auto it = m_glyphs.find(code);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

}  // namespace art
