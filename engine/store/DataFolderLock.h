// One running game per data folder: a lock on a file in the folder
// ("running.lock"), taken at start and held until the process ends. It is
// the kernel's lock (flock), so a game that was killed leaves nothing that
// blocks the next start: the lock goes with the process. The file itself
// stays and holds nothing.
#pragma once

#include <string>

namespace eng {

extern const char* const kDataFolderLockName;  // "running.lock"

class DataFolderLock {
public:
    enum class Result {
        taken,            // this process holds the folder
        heldByAnother,    // another game runs on the folder
        unavailable,      // no lock can be made (a folder that cannot be written); nothing to guard
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Tries once, without waiting.
    Result take(const std::string& folder);
    bool isHeld() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace eng
