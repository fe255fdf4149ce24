// UTF-8 to code points. Malformed bytes decode as U+FFFD one byte at a time,
// so a bad sequence never swallows the text after it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace eng
