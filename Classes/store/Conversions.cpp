/*
 * Converts between decimal text and 32-bit integers, and adds a millisecond clock and two string
 * helpers. Both parsers go through readDecimal and then clamp to their own range. Text without
 * leading digits gives 0, with no sign of an error, and anything after the digits is ignored.
 */
#include "store/Conversions.h"

#include <sys/time.h>

#include <cstring>

namespace {

bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The sign and magnitude of the leading decimal number, the magnitude
// saturated just above the 32-bit range so that overflow stays visible.
struct DecimalPrefix {
    bool negative = false;
    uint64_t magnitude = 0;
};

constexpr uint64_t kSaturated = uint64_t(UINT32_MAX) + 1;

DecimalPrefix readDecimal(const std::string& text) {
    DecimalPrefix number;
    size_t i = 0;
    while (i < text.size() && isCSpace(text[i])) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number.magnitude = number.magnitude * 10 + uint64_t(text[i] - '0');
        // Clamping at every digit keeps the next multiplication far inside 64 bits, however long
        // the text is.
        if (number.magnitude > kSaturated) {
            number.magnitude = kSaturated;
        }
    }
    return number;
}

}  // namespace

uint32_t ss2ul(const std::string& text) {
    const DecimalPrefix number = readDecimal(text);
    // Tested before the sign, so a huge negative number also gives UINT32_MAX, while "-5" wraps to
    // 4294967291.
    if (number.magnitude > UINT32_MAX) {
        return UINT32_MAX;
    }
    const uint32_t magnitude = static_cast<uint32_t>(number.magnitude);
    // strtoul negates a signed value in the unsigned type: "-1" is the largest.
    return number.negative ? uint32_t(0) - magnitude : magnitude;
}

int32_t ss2l(const std::string& text) {
    const DecimalPrefix number = readDecimal(text);
    if (number.negative) {
        // 2147483648 does not fit an int32_t, so the lowest value is returned directly and not by
        // negation.
        if (number.magnitude >= uint64_t(INT32_MAX) + 1) {
            return INT32_MIN;
        }
        return -static_cast<int32_t>(number.magnitude);
    }
    if (number.magnitude > uint64_t(INT32_MAX)) {
        return INT32_MAX;
    }
    return static_cast<int32_t>(number.magnitude);
}

std::string ul2ss(uint32_t value) { return std::to_string(value); }

std::string l2ss(int32_t value) { return std::to_string(value); }

uint32_t millisecondNow() {
    timeval now{};
    gettimeofday(&now, nullptr);
    const uint64_t ms = uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_usec) / 1000u;
    // The cast keeps the low 32 bits, so the value wraps about every 49.7 days. It follows the
    // wall clock and can jump when the system time is changed.
    return static_cast<uint32_t>(ms);
}

std::string ssReplace(const std::string& text, const char* from, const char* to) {
    // An empty pattern would match at every position without moving pos, and the loop would not
    // end.
    if (from == nullptr || from[0] == '\0') {
        return text;
    }
    const size_t fromLen = std::strlen(from);
    const std::string replacement = to != nullptr ? to : "";
    std::string out;
    size_t pos = 0;
    for (;;) {
        const size_t hit = text.find(from, pos, fromLen);
        if (hit == std::string::npos) {
            break;
        }
        out.append(text, pos, hit - pos);
        out += replacement;
        // The search resumes behind the match in the source text, so replacements are not searched
        // again: "aaa" with "aa" to "a" gives "aa".
        pos = hit + fromLen;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string ssCut(const std::string& text, size_t pos, size_t len) {
    // substr throws when pos lies beyond the end; a len that runs past the end is simply cut
    // short. Both count bytes, not characters.
    if (pos >= text.size()) {
        return std::string();
    }
    return text.substr(pos, len);
}
