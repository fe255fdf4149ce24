#include "engine/store/UserDefaults.h"

#include "engine/base/Log.h"
#include "engine/store/StoreFile.h"
#include "engine/store/StoreWriter.h"

namespace eng {

UserDefaults::UserDefaults(std::string filePath) : filePath_(std::move(filePath)) {}

// The writer finishes every commit first.
UserDefaults::~UserDefaults() = default;

std::unique_ptr<UserDefaults> UserDefaults::open(const std::string& filePath) {
    std::unique_ptr<UserDefaults> store(new UserDefaults(filePath));
    std::string logKept;
    switch (keepForeignLogAside(filePath, logKept)) {
    case ForeignLog::none: break;
    case ForeignLog::keptAside:
        warningLog("UserDefaults::open: %d: %s-wal is not this store's log; moved aside to %s, never played in",
                   __LINE__, filePath.c_str(), logKept.c_str());
        store->keptCopies_.push_back({KeptCopy::What::foreignLog, logKept});
        break;
    case ForeignLog::stuck:
        // Opening would play it into the file.
        warningLog(
            "UserDefaults::open: %d: %s-wal is not this store's log and cannot be moved aside; "
            "settings and progress will not be saved",
            __LINE__, filePath.c_str());
        store->openFault_ = StoreFault::damaged;
        return store;
    }
    auto file = std::make_unique<StoreFile>();
    StoreContents contents;
    StoreFile::OpenResult result = file->open(filePath, contents);
    if (result == StoreFile::OpenResult::damaged) {
        file = std::make_unique<StoreFile>();  // closes the damaged file first
        const std::string moved = moveDamagedFileAside(filePath);
        if (moved.empty()) {
            warningLog(
                "UserDefaults::open: %d: %s is damaged and cannot be moved aside; "
                "settings and progress will not be saved",
                __LINE__, filePath.c_str());
            store->openFault_ = StoreFault::damaged;
            return store;
        }
        warningLog("UserDefaults::open: %d: %s is damaged; moved aside to %s, starting empty", __LINE__,
                   filePath.c_str(), moved.c_str());
        store->keptCopies_.push_back({KeptCopy::What::damagedFile, moved});
        result = file->open(filePath, contents);
    }
    if (result != StoreFile::OpenResult::ok) {
        warningLog(
            "UserDefaults::open: %d: cannot open %s (%s); "
            "settings and progress will not be saved",
            __LINE__, filePath.c_str(), file->errorText().c_str());
        store->openFault_ = file->fault() != StoreFault::none ? file->fault() : StoreFault::cannotOpen;
        return store;
    }
    if (!contents.failed.empty()) {
        const std::string copy = copyDamagedFileAside(filePath);
        for (const std::string& entry : contents.failed) {
            warningLog("UserDefaults::open: %d: an entry of %s fails its check: %s", __LINE__, filePath.c_str(),
                       entry.c_str());
        }
        warningLog("UserDefaults::open: %d: %s has damaged entries; %s", __LINE__, filePath.c_str(),
                   copy.empty() ? "it could not be copied aside" : ("copied aside to " + copy).c_str());
        store->keptCopies_.push_back({KeptCopy::What::damagedEntries, copy});
    }
    store->openFault_ = file->fault();  // readOnly when it can only be read
    store->entries_ = std::move(contents.entries);
    store->writer_ = std::make_unique<StoreWriter>(std::move(file), filePath);
    if (!contents.repairs.empty()) store->writer_->submit(std::move(contents.repairs));
    return store;
}

std::unique_ptr<UserDefaults> UserDefaults::openUnsaved(const std::string& filePath, StoreFault why) {
    std::unique_ptr<UserDefaults> store(new UserDefaults(filePath));
    store->openFault_ = why;
    return store;
}

std::string UserDefaults::getStringForKey(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? std::string() : it->second;
}

void UserDefaults::setStringForKey(const std::string& key, const std::string& value) {
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second == value) {
        return;  // unchanged: nothing new to write
    }
    entries_[key] = value;
    pending_.insert(key);
}

bool UserDefaults::flush() {
    if (batchDepth_ > 0) {
        flushHeld_ = true;
        return writer_ != nullptr && !writer_->lastWriteFailed();
    }
    if (writer_ == nullptr) {
        if (pending_.empty()) return true;
        warningLog("UserDefaults::flush: %d: cannot write %s: the store could not be opened", __LINE__,
                   filePath_.c_str());
        return false;
    }
    // Nothing new and nothing failed: no commit. After a failure, even an
    // empty commit makes the writer try the failed one again.
    if (pending_.empty() && !writer_->lastWriteFailed()) return true;
    StoreChanges changes;
    for (const std::string& key : pending_) changes[key] = entries_[key];
    pending_.clear();
    if (commitListener_) commitListener_(changes);
    writer_->submit(std::move(changes));
    return !writer_->lastWriteFailed();
}

UserDefaults::Batch::Batch(UserDefaults& store) : store_(store) { ++store_.batchDepth_; }

UserDefaults::Batch::~Batch() {
    if (--store_.batchDepth_ == 0 && store_.flushHeld_) {
        store_.flushHeld_ = false;
        store_.flush();
    }
}

bool UserDefaults::waitUntilWritten() { return writer_ != nullptr && writer_->waitUntilWritten(); }

StoreFault UserDefaults::fault() const {
    if (openFault_ != StoreFault::none) return openFault_;
    return writer_ != nullptr ? writer_->firstFault() : StoreFault::none;
}

}  // namespace eng
