#include "engine/assets/PngInfo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/assets/FileKind.h"

namespace eng {
namespace {

constexpr size_t kHeaderBytes = 8 + 4 + 4 + 8;  // signature, IHDR length, type, width and height

// Each byte is widened before the shift, since 0x80 or more moved up by 24 bits would overflow
// int. The bytes 00 00 01 00 give 256.
uint32_t readBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

bool readPngSize(const uint8_t* data, size_t size, int& w, int& h) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data == nullptr || size < kHeaderBytes || std::memcmp(data, kSignature, 8) != 0) {
        return false;
    }
    if (readBigEndian32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) {
        return false;
    }
    const uint32_t width = readBigEndian32(data + 16);
    const uint32_t height = readBigEndian32(data + 20);
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
        return false;
    }
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

bool readPngSize(const Bytes& data, int& w, int& h) {
    return readPngSize(data.data(), data.size(), w, h);
}

bool readPngSize(const std::string& path, int& w, int& h, std::string& reason) {
    // Checked first: opening a pipe would wait for a writer, and a picture
    // too big to be decoded later is refused here, where it is named.
    if (!checkLocalFile(path, FileKind::Picture, reason)) {
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        reason = describeSystemError(errno);
        return false;
    }
    uint8_t header[kHeaderBytes];
    const size_t got = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    if (!readPngSize(header, got, w, h)) {
        reason = "is not a PNG picture";
        return false;
    }
    return true;
}

bool readPngSize(const std::string& path, int& w, int& h) {
    std::string reason;
    return readPngSize(path, w, h, reason);
}

}  // namespace eng
