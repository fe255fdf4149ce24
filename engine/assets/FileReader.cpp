#include "engine/assets/FileReader.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace eng {
namespace {

const FilesystemReader& filesystemReader() {
    static const FilesystemReader reader;
    return reader;
}

const FileReader*& installedReader() {
    static const FileReader* reader = nullptr;
    return reader;
}

}  // namespace

bool FilesystemReader::isFile(const std::string& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool FilesystemReader::readBytes(const std::string& path, Bytes& out) const {
    out.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    char chunk[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        out.insert(out.end(), chunk, chunk + got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        out.clear();
    }
    return !failed;
}

const FileReader& fileReader() {
    const FileReader* reader = installedReader();
    return reader ? *reader : filesystemReader();
}

void setFileReader(const FileReader* reader) { installedReader() = reader; }

}  // namespace eng
