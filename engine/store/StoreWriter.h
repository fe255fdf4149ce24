// Writes the user-defaults store's commits behind the game, on a thread of
// its own, so that no frame waits for the disk. Commits are written in the
// order they were handed over; commits that queue up while a write is under
// way go to the disk together in the next transaction, which keeps every
// entry wholly old or wholly new. A commit that fails stays and is written
// again with the next one. Stopping (the destructor) writes everything still
// waiting before it returns, so nothing handed over is lost at exit.
//
// Built with PETA_STORE_INLINE_WRITES (the web build, which has no threads),
// each commit is written inside submit() instead, with the same merging and
// retrying of failed commits.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/StoreFile.h"

namespace eng {

// Called after every write that reached the store file, on the thread that
// wrote it (the web build copies its save folder to the browser's storage
// then); an empty function for none.
void setStoreWriteListener(std::function<void()> listener);

class StoreWriter {
public:
    explicit StoreWriter(std::unique_ptr<StoreFile> file, std::string filePath);
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void submit(StoreChanges changes);
    // Blocks until everything handed over has been written or has failed;
    // true when the last write succeeded.
    bool waitUntilWritten();
    bool lastWriteFailed() const;
    // The first failure since the store was opened; none while all went well.
    StoreFault firstFault() const;

private:
    void run();
    // Writes everything queued (and what failed before) as one commit;
    // called with the lock held, which it lets go while writing.
    void writeQueued(std::unique_lock<std::mutex>& lock);
    void retryFailedAtExit(std::unique_lock<std::mutex>& lock);
    bool writeOnce(StoreChanges& changes);

    std::unique_ptr<StoreFile> file_;
    const std::string filePath_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<StoreChanges> queue_;
    StoreChanges failed_;  // the last write that did not reach the disk
    bool busy_ = false;
    bool stop_ = false;
    bool lastFailed_ = false;
    StoreFault firstFault_ = StoreFault::none;
    std::thread thread_;  // last: starts once everything above exists (none with inline writes)
};

}  // namespace eng
