/*
 * Decodes base64 text and inflates zlib or gzip data, each into a caller's buffer that is cleared
 * first. decodeBase64 gathers 6 bits per digit and writes a byte as soon as 8 are ready.
 * inflateBounded lets zlib fill a fixed chunk on the stack and copies it to the output only after
 * checking the limit, so the output never holds more than maxBytes.
 */
#include "engine/assets/Compression.h"

#include <climits>

#include <zlib.h>

namespace eng {
namespace {

int base64Digit(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

// On false, out may still hold the bytes decoded up to that point, so the result has to be
// checked.
bool decodeBase64(const char* text, size_t length, Bytes& out) {
    out.clear();
    out.reserve(length / 4 * 3 + 3);
    uint32_t bits = 0;
    int bitCount = 0;
    int digitsInQuad = 0;
    size_t i = 0;
    for (; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (isSpace(c)) {
            continue;
        }
        if (c == '=') {
            break;
        }
        const int digit = base64Digit(c);
        if (digit < 0) {
            return false;
        }
        // For QQ== the two digits, 16 each, make 12 bits: the upper 8 are 65, the letter A, and
        // the 4 left over are dropped.
        bits = (bits << 6) | static_cast<uint32_t>(digit);
        bitCount += 6;
        digitsInQuad = (digitsInQuad + 1) % 4;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<uint8_t>((bits >> bitCount) & 0xFF));
        }
    }
    // After the padding only more padding and spaces may follow.
    for (; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c != '=' && !isSpace(c)) {
            return false;
        }
    }
    // One digit alone carries only 6 bits: not a whole byte, so broken text.
    return digitsInQuad != 1;
}

InflateResult inflateBounded(const Bytes& in, size_t maxBytes, Bytes& out) {
    out.clear();
    // zlib counts its input in a uInt, so a larger buffer would be cut short by the cast below.
    if (in.empty() || in.size() > UINT_MAX) {
        return InflateResult::Corrupt;
    }
    z_stream stream{};
    // 15 window bits, +32: accept either a zlib or a gzip header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return InflateResult::Corrupt;
    }
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());

    InflateResult result = InflateResult::Corrupt;
    uint8_t chunk[16 * 1024];
    for (;;) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        const int status = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = sizeof chunk - stream.avail_out;
        // Exactly maxBytes is still accepted; one byte more is not.
        if (out.size() + produced > maxBytes) {
            result = InflateResult::TooLarge;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        // Tested after the copy, so the last chunk is kept. Input left over behind the end of the
        // stream is ignored.
        if (status == Z_STREAM_END) {
            result = InflateResult::Ok;
            break;
        }
        if (status != Z_OK) {
            break;  // data error, or input ended before the stream did
        }
        if (produced == 0 && stream.avail_in == 0) {
            break;  // truncated stream
        }
    }
    // Each way out of the loop is a break that leads here, so zlib's state is freed once.
    inflateEnd(&stream);
    // Partial output is dropped, so out has content only when the result is Ok.
    if (result != InflateResult::Ok) {
        out.clear();
    }
    return result;
}

}  // namespace eng
