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
    : m_file(std::move(file)), m_filePath(std::move(filePath)) {}

StoreWriter::~StoreWriter() {
    std::unique_lock<std::mutex> lock(m_mutex);
    retryFailedAtExit(lock);
}

void StoreWriter::submit(StoreChanges changes) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_queue.push_back(std::move(changes));
    writeQueued(lock);
}
#else
StoreWriter::StoreWriter(std::unique_ptr<StoreFile> file, std::string filePath)
    : m_file(std::move(file)), m_filePath(std::move(filePath)), m_thread([this] { run(); }) {}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void StoreWriter::submit(StoreChanges changes) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(changes));
    }
    m_wake.notify_one();
}
#endif

bool StoreWriter::waitUntilWritten() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    return !m_lastFailed;
}

bool StoreWriter::lastWriteFailed() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastFailed;
}

StoreFault StoreWriter::firstFault() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firstFault;
}

bool StoreWriter::writeOnce(StoreChanges& changes) {
    if (m_file->write(changes)) return true;
    debugLog("UserDefaults::flush: %d: cannot write %s: %s (%s)", __LINE__, m_filePath.c_str(),
             m_file->errorText().c_str(), storeFaultName(m_file->fault()));
    return false;
}

void StoreWriter::writeQueued(std::unique_lock<std::mutex>& lock) {
    // What failed last time goes first, so that later values win.
    StoreChanges changes = std::move(m_failed);
    m_failed.clear();
    std::vector<StoreChanges> queued = std::move(m_queue);
    m_queue.clear();
    m_busy = true;
    lock.unlock();

    for (StoreChanges& commit : queued) {
        for (auto& entry : commit) changes[entry.first] = std::move(entry.second);
    }
    const bool ok = changes.empty() || writeOnce(changes);
    if (ok && !changes.empty() && writeListener()) writeListener()();

    lock.lock();
    m_lastFailed = !ok;
    if (!ok) {
        if (m_firstFault == StoreFault::none) m_firstFault = m_file->fault();
        m_failed = std::move(changes);
    }
    m_busy = false;
    m_idle.notify_all();
}

void StoreWriter::retryFailedAtExit(std::unique_lock<std::mutex>& lock) {
    // A last try at exit for what failed before: the disk may have room now.
    if (m_failed.empty()) return;
    StoreChanges changes = std::move(m_failed);
    m_failed.clear();
    lock.unlock();
    const bool ok = writeOnce(changes);
    if (ok && writeListener()) writeListener()();
    lock.lock();
    m_lastFailed = !ok;
}

void StoreWriter::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty()) break;  // stopping, and nothing left to write
        writeQueued(lock);
    }
    retryFailedAtExit(lock);
}

}  // namespace eng
