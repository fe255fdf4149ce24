/*
 * Caches load results as shared pointers, so a font already handed out outlives clear().
 */
#include "engine/scene/FontCache.h"

#include "engine/assets/BmFontData.h"

namespace eng {

std::shared_ptr<const BmFontData> FontCache::getFont(const std::string& fullPath) {
    auto it = fonts_.find(fullPath);
    if (it != fonts_.end()) return it->second;
    std::shared_ptr<const BmFontData> font;
    if (auto loaded = loadBmFont(fullPath)) font = std::make_shared<BmFontData>(std::move(*loaded));
    fonts_[fullPath] = font;  // a failed load is remembered too, so it logs once
    return font;
}

bool FontCache::firstReportOfMissing(const std::string& fullPath, uint32_t codePoint) {
    // insert().second is true just for a code point new to this font's set, which operator[]
    // creates empty on first use.
    return reported_[fullPath].insert(codePoint).second;
}

// Forgets failed loads too, so the next getFont() reads the file again.
void FontCache::clear() {
    fonts_.clear();
    reported_.clear();
}

}  // namespace eng
