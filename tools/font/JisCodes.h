// Converts between Unicode code points and JIS X 0208 row/cell codes (0x2422
// is "あ"), the char codes of the M+ Japanese bitmap font. glibc's iconv does
// the work with EUC-JP as the bridge: an EUC-JP double byte is the JIS code
// plus 0x8080. Code points that plain EUC-JP leaves out but the Windows
// variant maps (full-width tilde and minus, circled numbers) go through
// EUC-JP-MS as a second try.
#pragma once

#include <cstdint>
#include <memory>

namespace fontbake {

class JisCodes {
public:
    JisCodes();
    ~JisCodes();
    JisCodes(const JisCodes&) = delete;
    JisCodes& operator=(const JisCodes&) = delete;

    // False when iconv lacks one of the conversions (the others then give 0).
    bool isReady() const;

    // The JIS X 0208 code of cp, or 0 when it has none.
    uint16_t jisFromUnicode(char32_t cp) const;

    // The code point of a JIS X 0208 code, or 0 when the code is unassigned.
    char32_t unicodeFromJis(uint16_t jis) const;

private:
    struct Converters;
    std::unique_ptr<Converters> m_conv;
};

}  // namespace fontbake
