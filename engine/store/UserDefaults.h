// The user-defaults store: a persistent map from key to value where both are
// arbitrary byte texts (TAB, LF, NUL and invalid UTF-8 included). Everything
// lives in memory; setStringForKey only marks an entry as changed, and
// flush() hands the changed entries to the store's writer thread as one
// commit, which it writes to one SQLite file in a single durable
// transaction. A process killed at any instant leaves every entry either as
// it was before a commit or as it is after it; the store's destructor waits
// until every commit is on the disk.
//
// Several saves that belong together (the slot list and the slot store of a
// slot commit) go into one commit through a Batch: flushes inside it are
// held back until the outermost Batch ends.
//
// A file that is not a database of this store or is damaged is moved aside
// (its name plus ".damaged-YYYYMMDDhhmmss") and the store starts empty; so is
// a write-ahead log that is not the file's own, before it can be played in. A
// single entry that fails its checksum is read as its previous version (or
// as missing), logged, and the file is copied aside the same way. A file
// that cannot be opened at all leaves the store running in memory only;
// fault() then says why saving fails, as it does after a write that failed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/store/DamagedFile.h"
#include "engine/store/StoreFault.h"

namespace eng {

class StoreWriter;

class UserDefaults {
public:
    // Never returns null: on any failure the store runs in memory.
    static std::unique_ptr<UserDefaults> open(const std::string& filePath);
    // A store in memory only, for a file that must not be made; fault()
    // gives why.
    static std::unique_ptr<UserDefaults> openUnsaved(const std::string& filePath, StoreFault why);
    ~UserDefaults();

    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    std::string getStringForKey(const std::string& key) const;  // missing gives ""
    void setStringForKey(const std::string& key, const std::string& value);

    // Hands every entry changed since the last flush to the writer as one
    // commit and returns at once. False (with one log line) when the store
    // runs in memory only, or when the last write failed; what failed is
    // written again with the next flush.
    bool flush();

    // Holds flushes back while it lives; the outermost one to end flushes
    // once if any flush was asked for meanwhile.
    class Batch {
    public:
        explicit Batch(UserDefaults& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        UserDefaults& store_;
    };

    // Blocks until every commit handed over is on the disk (or failed);
    // true when all of them were written.
    bool waitUntilWritten();
    // Why saving fails: the first fault since the store was opened, or none.
    StoreFault fault() const;
    bool isPersistent() const { return writer_ != nullptr; }  // false: memory only
    const std::string& filePath() const { return filePath_; }
    // What opening had to keep aside (a damaged file, a foreign log, a copy
    // of a file with damaged entries), in the order it happened.
    const std::vector<KeptCopy>& keptCopies() const { return keptCopies_; }

    // Told of every commit as flush() hands it to the writer: one call is one
    // transaction on the disk (the writer may merge queued commits, never
    // split one). For tests that check what is written together.
    using CommitListener = std::function<void(const std::map<std::string, std::optional<std::string>>&)>;
    void setCommitListener(CommitListener listener) { commitListener_ = std::move(listener); }

private:
    explicit UserDefaults(std::string filePath);

    std::string filePath_;
    std::map<std::string, std::string> entries_;
    std::set<std::string> pending_;  // keys changed since the last flush
    int batchDepth_ = 0;
    bool flushHeld_ = false;  // a flush was asked for inside a batch
    StoreFault openFault_ = StoreFault::none;
    std::vector<KeptCopy> keptCopies_;
    CommitListener commitListener_;
    std::unique_ptr<StoreWriter> writer_;
};

}  // namespace eng
