// The SQLite file behind the user-defaults store. It opens and checks the
// file, reads every entry, and writes a set of changes as one durable
// transaction. It keeps a checksum beside each entry and the previous good
// version of each entry, so that a value damaged on the disk is noticed and
// read as the version before it instead of silently changing:
//
//   entries(key, value, sum)    the current version; sum is null in a store
//                               written before checksums, until its next write
//   previous(key, value, sum)   the version each entry had before its last write
//
// The values themselves are stored as they were given, byte for byte. The
// file keeps a rollback journal with full syncs, so every commit lives in
// the file itself (a read-only folder still reads all of them), and a commit
// is on the disk when write() returns.
//
// One StoreFile is used by one thread at a time.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/StoreFault.h"

struct sqlite3;

namespace eng {

// Entries to write: a value, or nullopt to remove the entry.
using StoreChanges = std::map<std::string, std::optional<std::string>>;

// What open() read.
struct StoreContents {
    std::map<std::string, std::string> entries;  // as the game should see them
    StoreChanges repairs;             // write-backs that heal entries that failed their check
    std::vector<std::string> failed;  // log text of each entry that failed its check
};

class StoreFile {
public:
    enum class OpenResult { ok, damaged, failed };

    StoreFile() = default;
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Opens (or creates) the file and reads it whole. `damaged`: not a
    // database of this store, or damaged beyond single entries; the caller
    // moves it aside. `failed`: it cannot be used at all (see fault()).
    OpenResult open(const std::string& path, StoreContents& out);
    // All changes in one transaction; false (nothing written) on failure.
    bool write(const StoreChanges& changes);

    // Why the last open or write failed; readOnly also after an open of a
    // file that can only be read.
    StoreFault fault() const { return fault_; }
    std::string errorText() const;

private:
    OpenResult connect(const std::string& path);
    OpenResult checkTables();
    OpenResult checkPages();
    OpenResult setUpJournal(const std::string& path);
    OpenResult createTables();
    OpenResult readEntries(StoreContents& out);
    int writeChanges(const StoreChanges& changes);
    int migrate();
    void close();
    void noteFailure(int rc);

    sqlite3* db_ = nullptr;
    bool isNew_ = false;        // no tables yet
    bool hasSums_ = false;      // entries has its sum column
    bool hasPrevious_ = false;  // the previous table exists
    bool hasUnsummed_ = false;  // some entries still lack a checksum
    StoreFault fault_ = StoreFault::none;
    std::string errorText_;  // of the last failure; "" after a success
};

// The checksum kept beside an entry (64-bit FNV-1a over the key's length,
// the key and the value): any single changed byte changes it.
int64_t storeEntrySum(const std::string& key, const std::string& value);

}  // namespace eng
