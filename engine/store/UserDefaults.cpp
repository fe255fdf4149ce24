#include "engine/store/UserDefaults.h"

#include "engine/base/Log.h"
#include "engine/store/StoreFile.h"
#include "engine/store/StoreWriter.h"

namespace eng {

UserDefaults::UserDefaults(std::string filePath) : m_filePath(std::move(filePath)) {}

// The writer finishes every commit first.
UserDefaults::~UserDefaults() = default;

std::unique_ptr<UserDefaults> UserDefaults::open(const std::string& filePath) {
    std::unique_ptr<UserDefaults> store(new UserDefaults(filePath));
    std::string logKept;
    switch (keepForeignLogAside(filePath, logKept)) {
    case ForeignLog::none: break;
    case ForeignLog::keptAside:
        debugLog("UserDefaults::open: %d: %s-wal is not this store's log; moved aside to %s, never played in",
                 __LINE__, filePath.c_str(), logKept.c_str());
        store->m_keptCopies.push_back({KeptCopy::What::foreignLog, logKept});
        break;
    case ForeignLog::stuck:
        // Opening would play it into the file.
        debugLog("UserDefaults::open: %d: %s-wal is not this store's log and cannot be moved aside; "
                 "settings and progress will not be saved", __LINE__, filePath.c_str());
        store->m_openFault = StoreFault::damaged;
        return store;
    }
    auto file = std::make_unique<StoreFile>();
    StoreContents contents;
    StoreFile::OpenResult result = file->open(filePath, contents);
    if (result == StoreFile::OpenResult::damaged) {
        file = std::make_unique<StoreFile>();  // closes the damaged file first
        const std::string moved = moveDamagedFileAside(filePath);
        if (moved.empty()) {
            debugLog("UserDefaults::open: %d: %s is damaged and cannot be moved aside; "
                     "settings and progress will not be saved", __LINE__, filePath.c_str());
            store->m_openFault = StoreFault::damaged;
            return store;
        }
        debugLog("UserDefaults::open: %d: %s is damaged; moved aside to %s, starting empty",
                 __LINE__, filePath.c_str(), moved.c_str());
        store->m_keptCopies.push_back({KeptCopy::What::damagedFile, moved});
        result = file->open(filePath, contents);
    }
    if (result != StoreFile::OpenResult::ok) {
        debugLog("UserDefaults::open: %d: cannot open %s (%s); "
                 "settings and progress will not be saved", __LINE__, filePath.c_str(),
                 file->errorText().c_str());
        store->m_openFault = file->fault() != StoreFault::none ? file->fault() : StoreFault::cannotOpen;
        return store;
    }
    if (!contents.failed.empty()) {
        const std::string copy = copyDamagedFileAside(filePath);
        for (const std::string& entry : contents.failed) {
            debugLog("UserDefaults::open: %d: an entry of %s fails its check: %s", __LINE__,
                     filePath.c_str(), entry.c_str());
        }
        debugLog("UserDefaults::open: %d: %s has damaged entries; %s", __LINE__, filePath.c_str(),
                 copy.empty() ? "it could not be copied aside" : ("copied aside to " + copy).c_str());
        store->m_keptCopies.push_back({KeptCopy::What::damagedEntries, copy});
    }
    store->m_openFault = file->fault();  // readOnly when it can only be read
    store->m_entries = std::move(contents.entries);
    store->m_writer = std::make_unique<StoreWriter>(std::move(file), filePath);
    if (!contents.repairs.empty()) store->m_writer->submit(std::move(contents.repairs));
    return store;
}

std::unique_ptr<UserDefaults> UserDefaults::openUnsaved(const std::string& filePath, StoreFault why) {
    std::unique_ptr<UserDefaults> store(new UserDefaults(filePath));
    store->m_openFault = why;
    return store;
}

std::string UserDefaults::getStringForKey(const std::string& key) const {
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? std::string() : it->second;
}

void UserDefaults::setStringForKey(const std::string& key, const std::string& value) {
    auto it = m_entries.find(key);
    if (it != m_entries.end() && it->second == value) {
        return;  // unchanged: nothing new to write
    }
    m_entries[key] = value;
    m_pending.insert(key);
}

bool UserDefaults::flush() {
    if (m_batchDepth > 0) {
        m_flushHeld = true;
        return m_writer != nullptr && !m_writer->lastWriteFailed();
    }
    if (m_writer == nullptr) {
        if (m_pending.empty()) return true;
        debugLog("UserDefaults::flush: %d: cannot write %s: the store could not be opened",
                 __LINE__, m_filePath.c_str());
        return false;
    }
    // Nothing new and nothing failed: no commit. After a failure, even an
    // empty commit makes the writer try the failed one again.
    if (m_pending.empty() && !m_writer->lastWriteFailed()) return true;
    StoreChanges changes;
    for (const std::string& key : m_pending) changes[key] = m_entries[key];
    m_pending.clear();
    if (m_commitListener) m_commitListener(changes);
    m_writer->submit(std::move(changes));
    return !m_writer->lastWriteFailed();
}

UserDefaults::Batch::Batch(UserDefaults& store) : m_store(store) { ++m_store.m_batchDepth; }

UserDefaults::Batch::~Batch() {
    if (--m_store.m_batchDepth == 0 && m_store.m_flushHeld) {
        m_store.m_flushHeld = false;
        m_store.flush();
    }
}

bool UserDefaults::waitUntilWritten() { return m_writer != nullptr && m_writer->waitUntilWritten(); }

StoreFault UserDefaults::fault() const {
    if (m_openFault != StoreFault::none) return m_openFault;
    return m_writer != nullptr ? m_writer->firstFault() : StoreFault::none;
}

}  // namespace eng
