// Writes 8-bit RGBA PNG files, byte-identical for identical pixels, so that
// the asset generators are deterministic and their output can be checked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4, rows from the top

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Encodes the image as PNG bytes (no ancillary chunks, fixed compression).
std::vector<uint8_t> encodePng(const Image& image);

// Writes the PNG to path; false (with a message on stderr) when it cannot.
bool writePng(const std::string& path, const Image& image);

}  // namespace tools
