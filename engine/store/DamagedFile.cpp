#include "engine/store/DamagedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Companion files SQLite may keep beside the database. A hot journal or a
// write-ahead log holds transactions of the file it sits beside; left behind
// when the file is moved, it would be played into the fresh database.
const char* const kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

bool pathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

enum class MoveResult { moved, taken, failed };

// Moves from -> to only when nothing exists at `to`. A hard link followed by
// an unlink cannot replace a file that appeared in between; file systems
// without hard links fall back to a checked rename.
MoveResult moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (pathExists(to)) {
        return MoveResult::taken;
    }
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) == 0) {
            return MoveResult::moved;
        }
        ::unlink(to.c_str());
        return MoveResult::failed;
    }
    if (errno == EEXIST) {
        return MoveResult::taken;
    }
    if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EMLINK) {
        return ::rename(from.c_str(), to.c_str()) == 0 ? MoveResult::moved : MoveResult::failed;
    }
    return MoveResult::failed;
}

// Copies from -> to; O_EXCL keeps an existing `to` as it is.
MoveResult copyWithoutReplacing(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return MoveResult::failed;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error == EEXIST ? MoveResult::taken : MoveResult::failed;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                ok = false;
                break;
            }
            done += put;
        }
        if (!ok) break;
    }
    ok = ::fsync(out) == 0 && ok;
    ::close(out);
    ::close(in);
    if (!ok) {
        ::unlink(to.c_str());
        return MoveResult::failed;
    }
    return MoveResult::moved;
}

using Transfer = MoveResult (*)(const std::string&, const std::string&);

// The file first, under the first free name; then its companions beside it.
std::string putAside(const std::string& path, const std::string& stamp, Transfer transfer) {
    const std::string base = path + ".damaged-" + stamp;
    std::string target;
    for (int n = 1; n < 1000 && target.empty(); ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        switch (transfer(path, candidate)) {
        case MoveResult::moved: target = candidate; break;
        case MoveResult::taken: continue;
        case MoveResult::failed: return std::string();
        }
    }
    if (target.empty()) {
        return std::string();
    }
    for (const char* suffix : kCompanionSuffixes) {
        const std::string companion = path + suffix;
        if (pathExists(companion) && transfer(companion, target + suffix) != MoveResult::moved) {
            debugLog("putAside: %d: cannot put %s aside: %s", __LINE__, companion.c_str(),
                     std::strerror(errno));
            return std::string();
        }
    }
    return target;
}

}  // namespace

std::string moveDamagedFileAside(const std::string& path, const std::string& stamp) {
    return putAside(path, stamp, moveWithoutReplacing);
}

std::string moveDamagedFileAside(const std::string& path) {
    return moveDamagedFileAside(path, timeStamp());
}

std::string copyDamagedFileAside(const std::string& path) {
    return putAside(path, timeStamp(), copyWithoutReplacing);
}

namespace {

// Bytes 0-15 of an SQLite file are its magic text; bytes 18 and 19 are 2
// while the file is in write-ahead-log mode.
bool fileIsInLogMode(const std::string& path) {
    unsigned char header[20] = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const ssize_t got = ::pread(fd, header, sizeof header, 0);
    ::close(fd);
    return got == static_cast<ssize_t>(sizeof header) &&
           std::memcmp(header, "SQLite format 3", 16) == 0 && header[18] == 2 && header[19] == 2;
}

}  // namespace

ForeignLog keepForeignLogAside(const std::string& path, std::string& keptAt) {
    keptAt.clear();
    const std::string log = path + "-wal";
    if (!pathExists(log) || fileIsInLogMode(path)) return ForeignLog::none;
    keptAt = moveDamagedFileAside(log);
    return keptAt.empty() ? ForeignLog::stuck : ForeignLog::keptAside;
}

}  // namespace eng
