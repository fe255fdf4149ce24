// The byte buffer every asset reader takes and returns: a whole file's
// contents, read in one go.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

using Bytes = std::vector<uint8_t>;

}  // namespace eng
