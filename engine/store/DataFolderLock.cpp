#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace eng {

const char* const kDataFolderLockName = "running.lock";

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::Result DataFolderLock::take(const std::string& folder) {
    if (fd_ >= 0) return Result::taken;
    const std::string path = folder + "/" + kDataFolderLockName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A folder that may not be written can still hold a lock file from
    // before; a lock taken on it for reading guards as well.
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        debugLog("DataFolderLock::take: %d: cannot make %s: %s", __LINE__, path.c_str(), std::strerror(errno));
        return Result::unavailable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::heldByAnother;
        debugLog("DataFolderLock::take: %d: cannot lock %s: %s", __LINE__, path.c_str(), std::strerror(error));
        return Result::unavailable;
    }
    fd_ = fd;
    return Result::taken;
}

}  // namespace eng
