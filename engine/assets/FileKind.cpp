#include "engine/assets/FileKind.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace eng {

const char* fileKindName(FileKind kind) {
    switch (kind) {
    case FileKind::Map:
        return "map";
    case FileKind::Tileset:
        return "tileset";
    case FileKind::Picture:
        return "picture";
    case FileKind::Sound:
        return "sound";
    case FileKind::Script:
        return "script";
    case FileKind::Font:
        return "font";
    case FileKind::PropertyList:
        return "property list";
    case FileKind::Text:
        return "text";
    }
    return "file";
}

uint64_t fileSizeLimit(FileKind kind) {
    constexpr uint64_t kMegabyte = 1024 * 1024;
    switch (kind) {
    case FileKind::Map:
    case FileKind::Tileset:
    case FileKind::Text:
        return 1 * kMegabyte;
    case FileKind::Font:
    case FileKind::PropertyList:
        return 4 * kMegabyte;
    case FileKind::Picture:
    case FileKind::Sound:
        return 16 * kMegabyte;
    case FileKind::Script:
        return 64 * kMegabyte;  // a long soak's replay script is the largest
    }
    return 0;
}

std::string describeTooLarge(FileKind kind) {
    const char* name = fileKindName(kind);
    const char* article = std::strchr("aeiou", name[0]) != nullptr ? "an" : "a";
    return "is larger than " + std::to_string(fileSizeLimit(kind) / (1024 * 1024)) + " MB, the most " + article +
           " " + name + " may have";
}

std::string describeSystemError(int error) { return std::string("cannot be read: ") + std::strerror(error); }

bool checkLocalFile(const std::string& path, FileKind kind, std::string& reason) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        reason = describeSystemError(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = describeNotRegular();
        return false;
    }
    if (static_cast<uint64_t>(info.st_size) > fileSizeLimit(kind)) {
        reason = describeTooLarge(kind);
        return false;
    }
    return true;
}

}  // namespace eng
