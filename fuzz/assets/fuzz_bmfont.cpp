// Fuzz target: arbitrary bytes through the BMFont text reader.
#include <cstddef>
#include <cstdint>

#include "engine/assets/BmFontData.h"
#include "engine/base/Log.h"

// Feeds each input to loadBmFont with logging silenced; if a font comes out, the checked at()
// throws for a character whose page has no file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogSink([](const std::string&) {});
    const std::optional<eng::BmFontData> font = eng::loadBmFont(eng::Bytes(data, data + size), "", "fuzz.fnt");
    if (font) {
        for (const auto& entry : font->chars) {
            (void)font->pageFiles.at(static_cast<size_t>(entry.second.page));
        }
    }
    return 0;
}
