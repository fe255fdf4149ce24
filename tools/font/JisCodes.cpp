#include "tools/font/JisCodes.h"

#include <iconv.h>

#include <vector>

namespace fontbake {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Runs one whole conversion; false when iconv rejects the input or leaves
// part of it unconverted. Resets the converter first so no shift state from an
// earlier call leaks in.
bool convert(iconv_t cd, const std::vector<char>& in, std::vector<unsigned char>& out) {
    if (cd == kNoConverter) return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::vector<char> inBuf(in);
    char buffer[16];
    char* inPtr = inBuf.data();
    size_t inLeft = inBuf.size();
    char* outPtr = buffer;
    size_t outLeft = sizeof(buffer);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return false;
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;
    out.assign(buffer, outPtr);
    return true;
}

std::vector<char> utf32le(char32_t cp) {
    return {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
            static_cast<char>((cp >> 16) & 0xFF), static_cast<char>((cp >> 24) & 0xFF)};
}

}  // namespace

struct JisCodes::Converters {
    iconv_t toEucJp = iconv_open("EUC-JP", "UTF-32LE");
    iconv_t toEucJpMs = iconv_open("EUC-JP-MS", "UTF-32LE");
    iconv_t fromEucJp = iconv_open("UTF-32LE", "EUC-JP");
    iconv_t fromEucJpMs = iconv_open("UTF-32LE", "EUC-JP-MS");

    ~Converters() {
        for (iconv_t cd : {toEucJp, toEucJpMs, fromEucJp, fromEucJpMs})
            if (cd != kNoConverter) iconv_close(cd);
    }
};

JisCodes::JisCodes() : m_conv(new Converters) {}
JisCodes::~JisCodes() = default;

bool JisCodes::isReady() const {
    return m_conv->toEucJp != kNoConverter && m_conv->toEucJpMs != kNoConverter &&
           m_conv->fromEucJp != kNoConverter && m_conv->fromEucJpMs != kNoConverter;
}

uint16_t JisCodes::jisFromUnicode(char32_t cp) const {
    if (cp == 0 || cp > 0x10FFFF) return 0;
    for (iconv_t cd : {m_conv->toEucJp, m_conv->toEucJpMs}) {
        std::vector<unsigned char> euc;
        if (!convert(cd, utf32le(cp), euc)) continue;
        // Only the two-byte form is JIS X 0208; 0x8E is half-width kana and
        // 0x8F the supplementary set, which the font does not have.
        if (euc.size() == 2 && euc[0] >= 0xA1 && euc[0] <= 0xFE && euc[1] >= 0xA1 && euc[1] <= 0xFE)
            return static_cast<uint16_t>(((euc[0] << 8) | euc[1]) - 0x8080);
    }
    return 0;
}

char32_t JisCodes::unicodeFromJis(uint16_t jis) const {
    const unsigned hi = jis >> 8, lo = jis & 0xFF;
    if (hi < 0x21 || hi > 0x7E || lo < 0x21 || lo > 0x7E) return 0;
    const std::vector<char> euc = {static_cast<char>(hi + 0x80), static_cast<char>(lo + 0x80)};
    for (iconv_t cd : {m_conv->fromEucJp, m_conv->fromEucJpMs}) {
        std::vector<unsigned char> u;
        if (convert(cd, euc, u) && u.size() == 4)
            return static_cast<char32_t>(u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<uint32_t>(u[3]) << 24));
    }
    return 0;
}

}  // namespace fontbake
