// Bitmap fonts by full path, each .fnt read once. Also remembers which
// missing characters were already reported, so each is logged only once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace eng {

struct BmFontData;

class FontCache {
public:
    // The font, or null (logged by the reader) when it cannot be loaded.
    std::shared_ptr<const BmFontData> getFont(const std::string& fullPath);
    // True the first time a code point is reported missing for a font.
    bool firstReportOfMissing(const std::string& fullPath, uint32_t codePoint);
    void clear();

private:
    std::map<std::string, std::shared_ptr<const BmFontData>> fonts_;
    std::map<std::string, std::set<uint32_t>> reported_;
};

}  // namespace eng
