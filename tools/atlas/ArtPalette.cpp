/*
 * Loads the table that maps one-byte keys to colours. loadPalette splits each line into key and
 * colour, parseHexColor converts the colour, and loading stops at the first bad line with its
 * number in the error.
 */
#include "tools/atlas/ArtPalette.h"

#include <fstream>
#include <sstream>

namespace art {
namespace {

// Handles one two-digit pair per pass, with i at 0, 2, 4 and, for the long form, 6. "#1A2B3C"
// gives 26, 43, 60, and alpha keeps its preset 255. out is written only on success.
bool parseHexColor(const std::string& text, Rgba& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    unsigned value[4] = {0, 0, 0, 255};
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned v = 0;
        for (size_t k = 1; k <= 2; ++k) {
            const char c = text[i + k];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
            else return false;
        }
        value[i / 2] = v;
    }
    out = Rgba{static_cast<uint8_t>(value[0]), static_cast<uint8_t>(value[1]),
               static_cast<uint8_t>(value[2]), static_cast<uint8_t>(value[3])};
    return true;
}

}  // namespace

bool Palette::loadPalette(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    // Only the defined flags are reset. Old colours may remain in m_colors, so callers must ask
    // hasKey before colorOf.
    m_defined.fill(false);
    m_defined[static_cast<unsigned char>('.')] = true;
    m_colors[static_cast<unsigned char>('.')] = Rgba{};
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string key, color;
        fields >> key >> color;
        Rgba rgba;
        if (key.size() != 1 || key[0] == '.' || !parseHexColor(color, rgba)) {
            error = path + ":" + std::to_string(lineNo) + ": expected 'K #RRGGBB[AA]'";
            return false;
        }
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
        const auto k = static_cast<unsigned char>(key[0]);
        if (m_defined[k]) {
            error = path + ":" + std::to_string(lineNo) + ": key '" + key + "' defined twice";
            return false;
        }
        m_defined[k] = true;
        m_colors[k] = rgba;
    }
    return true;
}

}  // namespace art
