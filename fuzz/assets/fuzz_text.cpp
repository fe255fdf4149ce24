// Fuzz target: arbitrary bytes through the geometry-text parsers and the PNG
// header reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/GeometryText.h"
#include "engine/assets/PngInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Rect rect;
    eng::Vec2 point;
    eng::Size dims;
    (void)eng::parseRect(text, rect);
    (void)eng::parsePoint(text, point);
    (void)eng::parseSize(text, dims);
    int w = 0;
    int h = 0;
    (void)eng::readPngSize(data, size, w, h);
    return 0;
}
