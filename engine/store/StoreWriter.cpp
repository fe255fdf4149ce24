#include "engine/store/StoreWriter.h"

#include "engine/base/Log.h"

namespace eng {

namespace {

std::function<void()>& writeListener() {
    static std::function<void()> listener;
    return listener;
}

}  // namespace

void setStoreWriteListener(std::function<void()> listener) { writeListener() = std::move(listener); }

#if PETA_STORE_INLINE_WRITES
StoreWriter::StoreWriter(std::unique_ptr<StoreFile> file, std::string filePath)
    : file_(std::move(file)), filePath_(std::move(filePath)) {}

StoreWriter::~StoreWriter() {
    std::unique_lock<std::mutex> lock(mutex_);
    retryFailedAtExit(lock);
}

void StoreWriter::submit(StoreChanges changes) {
    std::unique_lock<std::mutex> lock(mutex_);
    queue_.push_back(std::move(changes));
    writeQueued(lock);
}
#else
StoreWriter::StoreWriter(std::unique_ptr<StoreFile> file, std::string filePath)
    : file_(std::move(file)), filePath_(std::move(filePath)), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void StoreWriter::submit(StoreChanges changes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(changes));
    }
    wake_.notify_one();
}
#endif

bool StoreWriter::waitUntilWritten() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    return !lastFailed_;
}

bool StoreWriter::lastWriteFailed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastFailed_;
}

StoreFault StoreWriter::firstFault() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return firstFault_;
}

bool StoreWriter::writeOnce(StoreChanges& changes) {
    if (file_->write(changes)) return true;
    warningLog("UserDefaults::flush: %d: cannot write %s: %s (%s)", __LINE__, filePath_.c_str(),
               file_->errorText().c_str(), storeFaultName(file_->fault()));
    return false;
}

void StoreWriter::writeQueued(std::unique_lock<std::mutex>& lock) {
    // What failed last time goes first, so that later values win.
    StoreChanges changes = std::move(failed_);
    failed_.clear();
    std::vector<StoreChanges> queued = std::move(queue_);
    queue_.clear();
    busy_ = true;
    lock.unlock();

    for (StoreChanges& commit : queued) {
        for (auto& entry : commit) changes[entry.first] = std::move(entry.second);
    }
    const bool ok = changes.empty() || writeOnce(changes);
    if (ok && !changes.empty() && writeListener()) writeListener()();

    lock.lock();
    lastFailed_ = !ok;
    if (!ok) {
        if (firstFault_ == StoreFault::none) firstFault_ = file_->fault();
        failed_ = std::move(changes);
    }
    busy_ = false;
    idle_.notify_all();
}

void StoreWriter::retryFailedAtExit(std::unique_lock<std::mutex>& lock) {
    // A last try at exit for what failed before: the disk may have room now.
    if (failed_.empty()) return;
    StoreChanges changes = std::move(failed_);
    failed_.clear();
    lock.unlock();
    const bool ok = writeOnce(changes);
    if (ok && writeListener()) writeListener()();
    lock.lock();
    lastFailed_ = !ok;
}

void StoreWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping, and nothing left to write
        writeQueued(lock);
    }
    retryFailedAtExit(lock);
}

}  // namespace eng
