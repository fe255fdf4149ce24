/*
 * Collects glyph bitmaps for a set of code points and turns them into texture pages with matching
 * metrics. bakeFont works in passes: it renders and trims the glyphs, has the packer place the
 * trimmed sizes, creates the blank pages, then copies ink and records metrics. The passes are tied
 * together by index, so entry i of the ids, glyphs, inks and spots must describe the same
 * character.
 */
#include "tools/font/FontBaker.h"

#include <algorithm>

#include "tools/font/ShelfPacker.h"

namespace fontbake {

namespace {

constexpr int kGlyphGap = 1;     // empty pixels between glyphs, so scaled sampling never bleeds
constexpr int kMaxPageSide = 1024;
constexpr int kFullWidth = 12;   // advance of a full-width glyph of the 12-dot fonts

// A hollow box in a full-width cell, over the same rows as the kanji.
GlyphBitmap replacementBox(int ascent) {
    GlyphBitmap g;
    g.width = kFullWidth;
    // One row more than the ascent, so the cell reaches one row below the baseline. With an ascent
    // of 10 the cell is 12 x 11 and the outline runs over columns 1-10 and rows 1-10, leaving a
    // blank margin at the left, right and top.
    g.height = ascent + 1;
    g.left = 0;
    g.top = ascent;
    g.advance = kFullWidth;
    g.ink.assign(static_cast<size_t>(g.width) * g.height, 0);
    const int x0 = 1, x1 = kFullWidth - 2, y0 = 1, y1 = ascent;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (x == x0 || x == x1 || y == y0 || y == y1) g.ink[static_cast<size_t>(y) * g.width + x] = 1;
        }
    }
    return g;
}

// The smallest rectangle holding every set pixel; empty for a blank glyph.
struct InkBox {
    int left = 0, top = 0, width = 0, height = 0;
};

InkBox findInk(const GlyphBitmap& g) {
    // The limits start inverted so that the first set pixel replaces all four; maxX still at -1
    // afterwards means that no pixel was set.
    int minX = g.width, minY = g.height, maxX = -1, maxY = -1;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (!g.ink[static_cast<size_t>(y) * g.width + x]) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return InkBox();
    return InkBox{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace

// The ranges overlap in places, which the set absorbs. Only the JIS rows are checked against the
// font here; a code point from the other ranges that has no glyph shows up later in
// BakedFont::missing.
std::set<char32_t> fixedCoverage(const MplusFonts& fonts) {
    std::set<char32_t> chars;
    for (char32_t cp = 0x20; cp <= 0x7E; ++cp) chars.insert(cp);
    for (char32_t cp = 0xA0; cp <= 0xFF; ++cp) chars.insert(cp);
    for (char32_t cp : fonts.jisRowCodePoints(1, 5)) chars.insert(cp);
    for (char32_t cp = 0xFF01; cp <= 0xFF5E; ++cp) chars.insert(cp);
    for (char32_t cp = 0xFF61; cp <= 0xFF9F; ++cp) chars.insert(cp);
    chars.insert(0x3000);
    chars.insert(kReplacementChar);
    return chars;
}

// Space passes although it has no ink, because it still needs a char entry for its advance.
bool needsGlyph(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;  // controls
    if (cp == 0xFEFF || (cp >= 0x200B && cp <= 0x200F)) return false;  // BOM, zero-width and direction marks
    if (cp >= 0xFE00 && cp <= 0xFE0F) return false;  // variation selectors
    return true;
}

bool bakeFont(const MplusFonts& fonts, const std::set<char32_t>& chars, const std::string& face, BakedFont& out,
              std::string& error) {
    out = BakedFont();
    const int base = fonts.ascent();

    std::vector<char32_t> ids;
    std::vector<GlyphBitmap> glyphs;
    std::vector<InkBox> inks;
    for (char32_t cp : chars) {  // std::set: code-point order
        std::optional<GlyphBitmap> g =
            cp == kReplacementChar ? std::optional<GlyphBitmap>(replacementBox(base)) : fonts.render(cp);
        // Skipping before any of the three push_backs keeps the vectors parallel.
        if (!g) {
            out.missing.push_back(cp);
            continue;
        }
        ids.push_back(cp);
        // Must come before the move below, which empties the glyph's ink.
        inks.push_back(findInk(*g));
        glyphs.push_back(std::move(*g));
    }

    // Blank glyphs stay in the list as 0 x 0, so that pack.spots[i] still belongs to ids[i].
    std::vector<PackSize> sizes;
    for (const InkBox& ink : inks) sizes.push_back(PackSize{ink.width, ink.height});
    PackResult pack;
    if (!packOnSmallestPages(sizes, kGlyphGap, kMaxPageSide, pack)) {
        error = "a glyph is larger than a texture page";
        return false;
    }

    for (int p = 0; p < pack.pageCount; ++p) {
        tools::Image page(pack.pageWidth, pack.pageHeight);
        // Transparent pixels are white too, so filtering at a glyph's edge changes only alpha and
        // does not mix in black.
        for (size_t i = 0; i < page.rgba.size(); i += 4) page.rgba[i] = page.rgba[i + 1] = page.rgba[i + 2] = 255;
        out.pages.push_back(std::move(page));
        out.font.pages.push_back(face + "_" + std::to_string(p) + ".png");
    }

    for (size_t i = 0; i < ids.size(); ++i) {
        const GlyphBitmap& g = glyphs[i];
        const InkBox& ink = inks[i];
        const PackSpot& spot = pack.spots[i];
        BmChar c;
        c.id = static_cast<unsigned>(ids[i]);
        // Set outside the ink test: a blank glyph gets an empty rectangle but still moves the pen.
        c.xadvance = g.advance;
        if (ink.width > 0) {
            c.x = spot.x;
            c.y = spot.y;
            c.width = ink.width;
            c.height = ink.height;
            // Adds back the columns and rows that trimming removed. yoffset counts down from the
            // line's top: with base 10, top 9 and two blank rows above the ink it is 10 - 9 + 2 =
            // 3.
            c.xoffset = g.left + ink.left;
            c.yoffset = base - g.top + ink.top;
            c.page = spot.page;
            tools::Image& page = out.pages[static_cast<size_t>(spot.page)];
            for (int y = 0; y < ink.height; ++y) {
                for (int x = 0; x < ink.width; ++x) {
                    if (g.ink[static_cast<size_t>(ink.top + y) * g.width + ink.left + x])
                        page.at(spot.x + x, spot.y + y)[3] = 255;
                }
            }
        }
        out.font.chars.push_back(c);
    }

    out.font.face = face;
    out.font.size = 12;
    out.font.lineHeight = fonts.lineHeight();
    out.font.base = base;
    out.font.scaleW = pack.pageWidth;
    out.font.scaleH = pack.pageHeight;
    out.font.spacing = kGlyphGap;
    return true;
}

}  // namespace fontbake
