// The pixel size of a PNG picture, read from its header alone. The headless
// engine needs texture sizes (frame rectangles, tile-set columns) without
// decoding any pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/Bytes.h"

namespace eng {

// True when the bytes start with the PNG signature and a well-formed IHDR
// chunk whose width and height are 1 ... 2^31 - 1; w and h are set only then.
bool readPngSize(const uint8_t* data, size_t size, int& w, int& h);
bool readPngSize(const Bytes& data, int& w, int& h);
// Reads just the first bytes of the file at path (an already resolved path),
// once it is known to be a regular file no larger than a picture may be.
// reason says why not, in words that follow the file's name.
bool readPngSize(const std::string& path, int& w, int& h, std::string& reason);
bool readPngSize(const std::string& path, int& w, int& h);

}  // namespace eng
