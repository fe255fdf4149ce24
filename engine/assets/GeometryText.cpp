#include "engine/assets/GeometryText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

// A decimal number at the start of [at, end), as std::from_chars reads it;
// null when there is none. The web build's C++ library has no floating-point
// from_chars, so there strtof reads a copy of the number's characters (which
// keeps hex, "inf" and "nan" out, as from_chars does; the program never
// changes the C locale, so the decimal point is '.').
const char* readFloat(const char* at, const char* end, float& value) {
#if defined(__cpp_lib_to_chars)
    const std::from_chars_result r = std::from_chars(at, end, value);
    return r.ec == std::errc() ? r.ptr : nullptr;
#else
    char token[64];
    size_t length = 0;
    while (at + length < end && length + 1 < sizeof token && std::strchr("0123456789.eE+-", at[length]) &&
           at[length] != '\0') {
        token[length] = at[length];
        ++length;
    }
    token[length] = '\0';
    if (length == 0 || token[0] == '+') return nullptr;
    char* stop = nullptr;
    value = std::strtof(token, &stop);
    if (stop == token) return nullptr;
    return at + (stop - token);
#endif
}

// A cursor over the text; every read checks the end first, so malformed
// input can only make a parse fail.
class TextCursor {
public:
    explicit TextCursor(const std::string& text) : at_(text.data()), end_(text.data() + text.size()) {}

    void skipSpaces() {
        while (at_ < end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\r' || *at_ == '\n')) {
            ++at_;
        }
    }

    bool expect(char c) {
        skipSpaces();
        if (at_ < end_ && *at_ == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool readNumber(float& out) {
        skipSpaces();
        float value = 0.0f;
        const char* next = readFloat(at_, end_, value);
        if (!next || !std::isfinite(value)) {
            return false;
        }
        at_ = next;
        out = value;
        return true;
    }

    bool atEnd() {
        skipSpaces();
        return at_ == end_;
    }

private:
    const char* at_;
    const char* end_;
};

// Stops at the first mismatch with the cursor partway through, and a may already be set when b
// fails, so callers pass locals.
bool readPair(TextCursor& cursor, float& a, float& b) {
    return cursor.expect('{') && cursor.readNumber(a) && cursor.expect(',') && cursor.readNumber(b) &&
           cursor.expect('}');
}

}  // namespace

bool parsePoint(const std::string& text, Vec2& out) {
    TextCursor cursor(text);
    float x = 0.0f;
    float y = 0.0f;
    if (!readPair(cursor, x, y) || !cursor.atEnd()) {
        return false;
    }
    out = Vec2(x, y);
    return true;
}

bool parseSize(const std::string& text, Size& out) {
    TextCursor cursor(text);
    float w = 0.0f;
    float h = 0.0f;
    if (!readPair(cursor, w, h) || !cursor.atEnd()) {
        return false;
    }
    out = Size(w, h);
    return true;
}

bool parseRect(const std::string& text, Rect& out) {
    TextCursor cursor(text);
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    if (!cursor.expect('{') || !readPair(cursor, x, y) || !cursor.expect(',') || !readPair(cursor, w, h) ||
        !cursor.expect('}') || !cursor.atEnd()) {
        return false;
    }
    out = Rect(x, y, w, h);
    return true;
}

}  // namespace eng
