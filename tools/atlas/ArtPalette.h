// The shared colour palette of the pixel-art sources: one printable character
// per colour, so a picture can be written as rows of characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace art {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
};

class Palette {
public:
    // Reads lines "K #RRGGBB" or "K #RRGGBBAA" (K one printable character,
    // anything after the colour is a remark). '.' is always transparent.
    // False with a message in error when a line cannot be read.
    bool loadPalette(const std::string& path, std::string& error);

    bool hasKey(char key) const { return m_defined[static_cast<unsigned char>(key)]; }
    Rgba colorOf(char key) const { return m_colors[static_cast<unsigned char>(key)]; }

private:
    std::array<Rgba, 256> m_colors{};
    std::array<bool, 256> m_defined{};
};

}  // namespace art
