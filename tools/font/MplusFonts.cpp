/*
 * Loads three bitmap faces through FreeType and hands out glyphs as one byte per pixel. open must
 * succeed before anything can be rendered; it also derives the common ascent and line height from
 * the faces. render picks a face by code point range and converts to that face's char code, and
 * renderFace does the lookup and unpacking. jisRowCodePoints goes the other way, from JIS codes to
 * code points.
 */
#include "tools/font/MplusFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace fontbake {

struct MplusFonts::Faces {
    FT_Library library = nullptr;
    FT_Face latin = nullptr;     // mplus_f12r: Unicode char codes 0x00-0xFF
    FT_Face halfKana = nullptr;  // mplus_f12r-jisx0201: 0xA1-0xDF are the half-width katakana
    FT_Face jis = nullptr;       // mplus_j12r: JIS X 0208 row/cell char codes

    // Faces go before the library, because FT_Done_FreeType destroys the faces still open and
    // closing them afterwards would free them twice. The null checks cover an open that stopped
    // halfway.
    ~Faces() {
        for (FT_Face face : {latin, halfKana, jis})
            if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Constructor and destructor are defined here because the unique_ptr needs the complete Faces type
// to delete it.
MplusFonts::MplusFonts() : m_faces(new Faces) {}
MplusFonts::~MplusFonts() = default;

namespace {

// Opens a bitmap font at its only strike and selects its first char map. The
// JIS font's map carries no encoding tag, so FreeType does not select it by
// itself; its codes are then the raw JIS values.
FT_Face openFace(FT_Library library, const std::string& path, std::string& error) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        error = path + ": FreeType cannot open the font";
        return nullptr;
    }
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) != 0 || face->num_charmaps < 1 ||
        FT_Set_Charmap(face, face->charmaps[0]) != 0) {
        error = path + ": not a bitmap font with a char map";
        // The caller only gets null, so the face has to be released here.
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

std::optional<GlyphBitmap> renderFace(FT_Face face, FT_ULong charCode) {
    const FT_UInt index = FT_Get_Char_Index(face, charCode);
    // Index 0 is FreeType's answer for an unmapped code; going on would draw the font's default
    // glyph instead of reporting the character as absent.
    if (index == 0) return std::nullopt;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO) != 0)
        return std::nullopt;
    const FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
        return std::nullopt;
    // The slot belongs to the face and is overwritten by the next load, hence the copy into g.
    const FT_Bitmap& bm = slot->bitmap;
    GlyphBitmap g;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // The advance is in 1/64 pixel, and adding 32 rounds to the nearest: 768 gives 12, 800 gives
    // 13.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.ink.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y) {
        // Rows are pitch bytes apart, which can include padding. In mono bitmaps the leftmost
        // pixel is the highest bit: x = 10 reads bit 5 of byte 1.
        const unsigned char* row = bm.buffer + static_cast<long>(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            bool on = false;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                on = (row[x >> 3] >> (7 - (x & 7))) & 1;
            else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                on = row[x] >= 128;
            g.ink[static_cast<size_t>(y) * g.width + x] = on ? 1 : 0;
        }
    }
    return g;
}

}  // namespace

std::unique_ptr<MplusFonts> MplusFonts::open(const std::string& fontDir, std::string& error) {
    std::unique_ptr<MplusFonts> fonts(new MplusFonts);
    if (!fonts->m_jis.isReady()) {
        error = "iconv has no EUC-JP or EUC-JP-MS conversion";
        return nullptr;
    }
    // Handles are stored in Faces as soon as they open, so an early return frees them along with
    // fonts.
    Faces& f = *fonts->m_faces;
    if (FT_Init_FreeType(&f.library) != 0) {
        error = "FreeType does not start";
        return nullptr;
    }
    const std::string dir = fontDir.empty() ? std::string(".") : fontDir;
    if (!(f.latin = openFace(f.library, dir + "/mplus_f12r.pcf.gz", error))) return nullptr;
    if (!(f.halfKana = openFace(f.library, dir + "/mplus_f12r-jisx0201.pcf.gz", error))) return nullptr;
    if (!(f.jis = openFace(f.library, dir + "/mplus_j12r.pcf.gz", error))) return nullptr;
    for (FT_Face face : {f.latin, f.halfKana, f.jis}) {
        // Metrics are in 1/64 pixel and the descender is negative below the baseline: 640 and -128
        // give 10 and 2, a line height of 12.
        const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
        const int descent = static_cast<int>(-(face->size->metrics.descender >> 6));
        fonts->m_ascent = std::max(fonts->m_ascent, ascent);
        fonts->m_lineHeight = std::max(fonts->m_lineHeight, ascent + descent);
    }
    return fonts;
}

// Although const, this loads into the face's shared slot and uses shared converters, so calls on
// one object must not overlap.
std::optional<GlyphBitmap> MplusFonts::render(char32_t cp) const {
    // The range alone decides: a code point up to U+00FF that this face lacks is not looked up in
    // the JIS face.
    if (cp <= 0xFF) return renderFace(m_faces->latin, cp);
    // U+FF71 becomes 0x10 + 0xA1 = 0xB1.
    if (cp >= 0xFF61 && cp <= 0xFF9F) return renderFace(m_faces->halfKana, cp - 0xFF61 + 0xA1);
    const uint16_t jis = m_jis.jisFromUnicode(cp);
    if (jis == 0) return std::nullopt;
    return renderFace(m_faces->jis, jis);
}

std::vector<char32_t> MplusFonts::jisRowCodePoints(int firstRow, int lastRow) const {
    std::vector<char32_t> out;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int cell = 1; cell <= 94; ++cell) {
            // Rows and cells count from 1 and are offset by 0x20: row 4, cell 2 gives 0x2422.
            const uint16_t jis = static_cast<uint16_t>(((row + 0x20) << 8) | (cell + 0x20));
            // Cells without a glyph are dropped here, and those without a Unicode value below, so
            // the result can be shorter than 94 per row.
            if (FT_Get_Char_Index(m_faces->jis, jis) == 0) continue;
            const char32_t cp = m_jis.unicodeFromJis(jis);
            if (cp != 0) out.push_back(cp);
        }
    }
    return out;
}

}  // namespace fontbake
