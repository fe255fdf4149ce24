#include "engine/assets/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

bool FilesystemReader::readBytes(const std::string& path, FileKind kind, Bytes& out, std::string& reason) const {
    out.clear();
    // Not blocking: opening a pipe nobody writes to would wait for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = describeSystemError(errno);
        return false;
    }
    const uint64_t limit = fileSizeLimit(kind);
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        reason = describeSystemError(errno);
    } else if (!S_ISREG(info.st_mode)) {
        ok = false;
        reason = describeNotRegular();
    } else if (static_cast<uint64_t>(info.st_size) > limit) {
        ok = false;
        reason = describeTooLarge(kind);
    } else {
        out.reserve(static_cast<size_t>(info.st_size));
    }
    char chunk[64 * 1024];
    while (ok) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            reason = describeSystemError(errno);
        } else if (out.size() + static_cast<uint64_t>(got) > limit) {
            ok = false;  // it grew while being read
            reason = describeTooLarge(kind);
        } else {
            out.insert(out.end(), chunk, chunk + got);
        }
    }
    ::close(fd);
    if (!ok) Bytes().swap(out);
    return ok;
}

const FileReader& fileReader() {
    const FileReader* reader = installedReader();
    return reader ? *reader : filesystemReader();
}

void setFileReader(const FileReader* reader) { installedReader() = reader; }

}  // namespace eng
