// fontbake: bakes the game's bitmap font from the M+ 12-dot fonts.
//
//   fontbake --font-dir DIR --root DIR --scan-list FILE --out-dir DIR [--face NAME]
//
// Covers the fixed character ranges plus every character of the texts named in
// the scan list, and writes NAME.fnt with its pages NAME_0.png, NAME_1.png, ...
// into the output folder (page files left over from an earlier, larger bake
// are removed). Characters the fonts lack are listed on stderr and left out.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/common/PngWriter.h"
#include "tools/font/FontBaker.h"
#include "tools/font/MplusFonts.h"
#include "tools/font/TextScan.h"

namespace {

namespace fs = std::filesystem;

int usage() {
    std::fprintf(stderr,
                 "usage: fontbake --font-dir DIR --root DIR --scan-list FILE --out-dir DIR [--face NAME]\n");
    return 2;
}

std::string utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// Removes NAME_<n>.png for n >= pageCount, pages a smaller bake no longer has.
void removeStalePages(const fs::path& outDir, const std::string& face, size_t pageCount) {
    std::error_code ec;
    for (size_t n = pageCount;; ++n) {
        const fs::path stale = outDir / (face + "_" + std::to_string(n) + ".png");
        if (!fs::remove(stale, ec)) break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string fontDir, root, scanList, outDir, face = "PixelMplus12";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        if (arg == "--font-dir") fontDir = value;
        else if (arg == "--root") root = value;
        else if (arg == "--scan-list") scanList = value;
        else if (arg == "--out-dir") outDir = value;
        else if (arg == "--face") face = value;
        else return usage();
    }
    if (fontDir.empty() || root.empty() || scanList.empty() || outDir.empty()) return usage();

    std::string error;
    std::unique_ptr<fontbake::MplusFonts> fonts = fontbake::MplusFonts::open(fontDir, error);
    if (!fonts) {
        std::fprintf(stderr, "fontbake: %s\n", error.c_str());
        return 1;
    }

    std::set<char32_t> found;
    std::vector<std::string> errors, warnings;
    const bool scanned = fontbake::scanTextSources(root, scanList, found, errors, warnings);
    for (const std::string& w : warnings) std::fprintf(stderr, "fontbake: warning: %s\n", w.c_str());
    for (const std::string& e : errors) std::fprintf(stderr, "fontbake: %s\n", e.c_str());
    if (!scanned) return 1;

    std::set<char32_t> chars = fontbake::fixedCoverage(*fonts);
    for (char32_t cp : found)
        if (fontbake::needsGlyph(cp)) chars.insert(cp);

    fontbake::BakedFont baked;
    if (!fontbake::bakeFont(*fonts, chars, face, baked, error)) {
        std::fprintf(stderr, "fontbake: %s\n", error.c_str());
        return 1;
    }
    for (char32_t cp : baked.missing)
        std::fprintf(stderr, "fontbake: no glyph for U+%04X \"%s\"; left out\n", static_cast<unsigned>(cp),
                     utf8(cp).c_str());

    std::error_code ec;
    fs::create_directories(outDir, ec);
    const fs::path fntPath = fs::path(outDir) / (face + ".fnt");
    {
        std::ofstream fnt(fntPath, std::ios::binary | std::ios::trunc);
        fnt << fontbake::formatBmFont(baked.font);
        if (!fnt) {
            std::fprintf(stderr, "fontbake: cannot write %s\n", fntPath.string().c_str());
            return 1;
        }
    }
    for (size_t p = 0; p < baked.pages.size(); ++p) {
        if (!tools::writePng((fs::path(outDir) / baked.font.pages[p]).string(), baked.pages[p])) return 1;
    }
    removeStalePages(outDir, face, baked.pages.size());
    std::printf("fontbake: %zu glyphs on %zu page(s) of %d x %d, %zu missing -> %s\n", baked.font.chars.size(),
                baked.pages.size(), baked.font.scaleW, baked.font.scaleH, baked.missing.size(),
                fntPath.string().c_str());
    return 0;
}
