#include "engine/assets/BmFontData.h"

#include <charconv>
#include <cstring>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PathText.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// More pages than this is not a font of this game; the bound keeps a hostile
// "pages=" from sizing the page table.
constexpr int kMaxPages = 1024;
// The highest Unicode code point; char ids above it are refused.
constexpr uint32_t kMaxCodePoint = 0x10FFFF;

// One key and its value from a line, with any quotes around the value already removed.
struct Field {
    std::string key;
    std::string value;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits "tag key=value key="quoted value" ..." into the tag and its fields.
// False on an unterminated quote.
bool splitLine(const std::string& line, std::string& tag, std::vector<Field>& fields) {
    tag.clear();
    fields.clear();
    size_t i = 0;
    const size_t n = line.size();
    while (i < n && isBlank(line[i])) ++i;
    while (i < n && !isBlank(line[i])) tag.push_back(line[i++]);
    while (i < n) {
        while (i < n && isBlank(line[i])) ++i;
        if (i >= n) {
            break;
        }
        Field field;
        while (i < n && line[i] != '=' && !isBlank(line[i])) field.key.push_back(line[i++]);
        if (i >= n || line[i] != '=') {
            continue;  // a bare word carries nothing this reader uses
        }
        ++i;  // '='
        if (i < n && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                return false;
            }
            // For file="a b.png" this takes a b.png: a blank inside the quotes does not end the
            // value. There is no escape for a quote within it.
            field.value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < n && !isBlank(line[i])) field.value.push_back(line[i++]);
        }
        fields.push_back(std::move(field));
    }
    return true;
}

class LineReader {
public:
    LineReader(const std::vector<Field>& fields, int lineNumber) : fields_(fields), line_(lineNumber) {}

    const std::string* find(const char* key) const {
        for (const Field& field : fields_) {
            if (field.key == key) {
                return &field.value;
            }
        }
        return nullptr;
    }

    // A missing key keeps the default; a present one must be a whole integer.
    bool readInt(const char* key, int& out, std::string& error) const {
        const std::string* text = find(key);
        if (text == nullptr) {
            return true;
        }
        int value = 0;
        const char* end = text->data() + text->size();
        const std::from_chars_result r = std::from_chars(text->data(), end, value);
        if (r.ec != std::errc() || r.ptr != end) {
            error = "bad number for '" + std::string(key) + "' on line " + std::to_string(line_);
            return false;
        }
        out = value;
        return true;
    }

private:
    const std::vector<Field>& fields_;
    int line_;
};

// Fills font from the whole text and stops with error set at the first broken rule. The font may
// be half filled by then, so the caller drops it on false.
bool parseFont(const std::string& text, const std::string& baseDir, BmFontData& font, std::string& error) {
    bool haveCommon = false;
    int lineNumber = 0;
    size_t start = 0;
    // A UTF-8 byte-order mark is not part of the first tag.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        start = 3;
    }
    std::string tag;
    std::vector<Field> fields;
    while (start < text.size()) {
        size_t stop = text.find('\n', start);
        if (stop == std::string::npos) {
            stop = text.size();
        }
        std::string line = text.substr(start, stop - start);
        // When the last line has no newline, stop is the text size, so this moves start past the
        // end and the loop finishes.
        start = stop + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!splitLine(line, tag, fields)) {
            error = "unterminated quote on line " + std::to_string(lineNumber);
            return false;
        }
        const LineReader reader(fields, lineNumber);
        if (tag == "info") {
            if (const std::string* face = reader.find("face")) {
                font.face = *face;
            }
            if (!reader.readInt("size", font.size, error)) return false;
        } else if (tag == "common") {
            haveCommon = true;
            if (!reader.readInt("lineHeight", font.lineHeight, error) || !reader.readInt("base", font.base, error) ||
                !reader.readInt("scaleW", font.scaleW, error) || !reader.readInt("scaleH", font.scaleH, error) ||
                !reader.readInt("pages", font.pages, error)) {
                return false;
            }
            // Tested before the table is sized, because a negative count would become a huge
            // size_t in the cast below.
            if (font.pages < 0 || font.pages > kMaxPages) {
                error = "bad page count on line " + std::to_string(lineNumber);
                return false;
            }
            // Each slot starts empty, so a page that gets no line of its own keeps an empty file
            // name.
            font.pageFiles.assign(static_cast<size_t>(font.pages), std::string());
        } else if (tag == "page") {
            // Starting at -1 makes a line without an id fail the range check. Until a common line
            // is read font.pages is 0, so every id fails it.
            int id = -1;
            if (!reader.readInt("id", id, error)) return false;
            if (id < 0 || id >= font.pages) {
                error = "page id out of range on line " + std::to_string(lineNumber);
                return false;
            }
            const std::string* file = reader.find("file");
            font.pageFiles[static_cast<size_t>(id)] = file != nullptr ? joinPath(baseDir, *file) : std::string();
        } else if (tag == "char") {
            BmFontChar glyph;
            // A missing id stays -1 and is refused below, while other missing keys keep the
            // glyph's defaults, such as page 0.
            int id = -1;
            if (!reader.readInt("id", id, error) || !reader.readInt("x", glyph.x, error) ||
                !reader.readInt("y", glyph.y, error) || !reader.readInt("width", glyph.width, error) ||
                !reader.readInt("height", glyph.height, error) || !reader.readInt("xoffset", glyph.xOffset, error) ||
                !reader.readInt("yoffset", glyph.yOffset, error) || !reader.readInt("xadvance", glyph.xAdvance, error) ||
                !reader.readInt("page", glyph.page, error)) {
                return false;
            }
            if (id < 0 || static_cast<uint32_t>(id) > kMaxCodePoint) {
                error = "char id is not a code point on line " + std::to_string(lineNumber);
                return false;
            }
            glyph.id = static_cast<uint32_t>(id);
            // A repeated id replaces the earlier glyph.
            font.chars[glyph.id] = glyph;
        } else if (tag == "kerning") {
            // Both characters must be given, since -1 is refused below, but a missing amount
            // counts as 0.
            int first = -1;
            int second = -1;
            int amount = 0;
            if (!reader.readInt("first", first, error) || !reader.readInt("second", second, error) ||
                !reader.readInt("amount", amount, error)) {
                return false;
            }
            if (first < 0 || second < 0) {
                error = "bad kerning pair on line " + std::to_string(lineNumber);
                return false;
            }
            font.kernings[{static_cast<uint32_t>(first), static_cast<uint32_t>(second)}] = amount;
        }
        // chars, kernings (counts) and unknown tags carry nothing needed here.
    }
    // Without this line the line height, base and page count would all still be 0, even if every
    // other line was well formed.
    if (!haveCommon) {
        error = "no common line";
        return false;
    }
    // Checked once the page count is surely known, so a glyph can never
    // name a page picture that does not exist.
    for (const auto& entry : font.chars) {
        if (entry.second.page < 0 || entry.second.page >= font.pages) {
            error = "char " + std::to_string(entry.first) + " names page " + std::to_string(entry.second.page) +
                    " of " + std::to_string(font.pages);
            return false;
        }
    }
    return true;
}

}  // namespace

// The result points into this object's map, so the caller must not free it or use it after the
// font is gone.
const BmFontChar* BmFontData::findChar(uint32_t codePoint) const {
    auto it = chars.find(codePoint);
    return it == chars.end() ? nullptr : &it->second;
}

// The pair is ordered: A then V is a different entry from V then A.
int BmFontData::getKerning(uint32_t first, uint32_t second) const {
    auto it = kernings.find({first, second});
    return it == kernings.end() ? 0 : it->second;
}

std::optional<BmFontData> loadBmFont(const std::string& path) {
    Bytes data;
    std::string reason = "cannot be read: no path";
    if (path.empty() || !readFileBytes(path, FileKind::Font, data, reason)) {
        debugLog("%s: %d: %s %s", "loadBmFont", __LINE__, path.c_str(), reason.c_str());
        return std::nullopt;
    }
    return loadBmFont(data, parentFolder(path), path);
}

std::optional<BmFontData> loadBmFont(const Bytes& data, const std::string& baseDir, const std::string& sourceName) {
    // Binary fonts begin with the letters BMF. The size test comes first so that memcmp stays
    // inside the data.
    if (data.size() >= 4 && std::memcmp(data.data(), "BMF", 3) == 0) {
        debugLog("%s: %d: %s: %s", "loadBmFont", __LINE__, sourceName.c_str(), "binary .fnt is not supported");
        return std::nullopt;
    }
    const std::string text(data.begin(), data.end());
    BmFontData font;
    font.sourceName = sourceName;
    std::string error;
    if (!parseFont(text, baseDir, font, error)) {
        debugLog("%s: %d: %s: %s", "loadBmFont", __LINE__, sourceName.c_str(), error.c_str());
        return std::nullopt;
    }
    return font;
}

}  // namespace eng
