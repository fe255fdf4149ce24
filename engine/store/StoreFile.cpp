#include "engine/store/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <set>

namespace eng {
namespace {

const char* const kCreateEntries =
    "CREATE TABLE entries(key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL, sum INTEGER) "
    "WITHOUT ROWID";
const char* const kCreatePrevious =
    "CREATE TABLE previous(key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL, "
    "sum INTEGER NOT NULL) WITHOUT ROWID";

bool isDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string columnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    if (data == nullptr || size <= 0) {
        return std::string();
    }
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

// A statement that finalizes itself; sqlite3_finalize accepts null.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return rc_ == SQLITE_OK; }
    int prepareCode() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }
    // std::string::data() is never null, so an empty text binds as a
    // zero-length blob rather than NULL.
    void bind(int index, const std::string& bytes) {
        sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
    void bind(int index, int64_t number) { sqlite3_bind_int64(stmt_, index, number); }
    int step() { return sqlite3_step(stmt_); }
    // Resets after a step that gave stepRc: SQLITE_OK when that step
    // succeeded (a row or done) and so did the reset, else the step's code
    // or the reset's.
    int resetAfter(int stepRc) {
        const int resetRc = sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        if (stepRc != SQLITE_ROW && stepRc != SQLITE_DONE) return stepRc;
        return resetRc;
    }
    // A statement that returns no rows: one step, then the reset.
    int run() { return resetAfter(step()); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

StoreFault faultOf(int rc, int systemErrno) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT ||
        systemErrno == EFBIG) {
        return StoreFault::diskFull;
    }
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH ||
        systemErrno == EACCES || systemErrno == EROFS || systemErrno == EPERM) {
        return StoreFault::readOnly;
    }
    if (primary == SQLITE_CANTOPEN) {
        return StoreFault::cannotOpen;
    }
    return StoreFault::writeFailed;
}

// A folder, or a link that leads nowhere, where the file should be: SQLite
// would refuse the one and create a file at the link's far end for the other.
bool isNotAFile(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        return false;  // missing: it will be created
    }
    if (S_ISDIR(st.st_mode)) {
        return true;
    }
    return S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0;
}

// Printable text of a key for a log line.
std::string printable(const std::string& key) {
    std::string out;
    for (unsigned char c : key) out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    return out;
}

}  // namespace

const char* storeFaultName(StoreFault fault) {
    switch (fault) {
    case StoreFault::none: return "no fault";
    case StoreFault::cannotOpen: return "cannot open";
    case StoreFault::readOnly: return "read-only";
    case StoreFault::diskFull: return "disk full";
    case StoreFault::notAFile: return "not a file";
    case StoreFault::damaged: return "damaged";
    case StoreFault::writeFailed: return "write failed";
    case StoreFault::noHome: return "no home folder";
    }
    return "unknown";
}

int64_t storeEntrySum(const std::string& key, const std::string& value) {
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    uint64_t length = key.size();
    for (int i = 0; i < 8; ++i, length >>= 8) mix(static_cast<unsigned char>(length & 0xff));
    for (unsigned char c : key) mix(c);
    for (unsigned char c : value) mix(c);
    return static_cast<int64_t>(hash);
}

StoreFile::~StoreFile() { close(); }

void StoreFile::close() {
    sqlite3_close(db_);
    db_ = nullptr;
}

std::string StoreFile::errorText() const {
    if (!errorText_.empty()) return errorText_;
    return db_ != nullptr ? sqlite3_errmsg(db_) : storeFaultName(fault_);
}

// The text is taken from the failed step's own code: by the time the caller
// asks, a reset or the rollback has cleared the connection's message.
void StoreFile::noteFailure(int rc) {
    fault_ = faultOf(rc, db_ != nullptr ? sqlite3_system_errno(db_) : errno);
    errorText_ = sqlite3_errstr(rc);
}

StoreFile::OpenResult StoreFile::open(const std::string& path, StoreContents& out) {
    close();
    fault_ = StoreFault::none;
    errorText_.clear();
    // Everything that can find the file damaged or foreign only reads, so a
    // file moved aside keeps the bytes it had.
    OpenResult result = connect(path);
    if (result == OpenResult::ok) result = checkTables();
    if (result == OpenResult::ok) result = checkPages();
    if (result == OpenResult::ok) result = setUpJournal(path);
    if (result == OpenResult::ok) result = createTables();
    if (result == OpenResult::ok) result = readEntries(out);
    if (result != OpenResult::ok) {
        out = StoreContents();
        if (result == OpenResult::failed && fault_ == StoreFault::none) fault_ = StoreFault::cannotOpen;
        return result;
    }
    if (sqlite3_db_readonly(db_, "main") == 1) fault_ = StoreFault::readOnly;
    return result;
}

StoreFile::OpenResult StoreFile::connect(const std::string& path) {
    if (isNotAFile(path)) {
        fault_ = StoreFault::notAFile;
        return OpenResult::failed;
    }
    // A new store is made by us, for its owner alone; SQLite's own default
    // would let every user read it. Its journal takes the file's mode.
    if (!path.empty() && path != ":memory:") {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
    }
    const int openRc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (openRc != SQLITE_OK) {
        noteFailure(openRc);
        return isDamageCode(openRc) ? OpenResult::damaged : OpenResult::failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    return OpenResult::ok;
}

StoreFile::OpenResult StoreFile::setUpJournal(const std::string& path) {
    // A rollback journal with full syncs: a commit copies the pages it
    // changes into the journal, syncs it, writes the file, syncs it, and
    // deletes the journal. Everything committed is in the file itself, so a
    // folder that cannot be written still reads every commit, with no
    // shared-memory file to create; a crash mid-commit leaves a journal that
    // the next open rolls back. A store left in write-ahead-log mode by an
    // earlier build has its log checkpointed into the file here.
    Statement mode(db_, "PRAGMA journal_mode=DELETE");
    const int rc = mode.ok() ? mode.step() : mode.prepareCode();
    if (rc != SQLITE_ROW) {
        noteFailure(rc);
        return isDamageCode(rc) ? OpenResult::damaged : OpenResult::failed;
    }
    const bool journalled = columnBytes(mode.get(), 0) == "delete";
    const int syncRc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (syncRc != SQLITE_OK) {
        noteFailure(syncRc);
        return isDamageCode(syncRc) ? OpenResult::damaged : OpenResult::failed;
    }
    if (path.empty() || path == ":memory:") return OpenResult::ok;  // private files keep no journal here
    // The journal is made beside the file at each commit: a folder that may
    // not be written (or a log that could not be folded in) reads, but saves
    // nothing.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!journalled || ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
        fault_ = StoreFault::readOnly;
    }
    return OpenResult::ok;
}

// The tables must be this store's: an `entries` with key and value (and
// perhaps sum), and a `previous`, if there is one, with all three. A
// database that holds other tables but no `entries` belongs to something
// else. Either is moved aside rather than written into.
StoreFile::OpenResult StoreFile::checkTables() {
    auto columnsOf = [this](const char* table, std::set<std::string>& columns) {
        Statement info(db_, (std::string("PRAGMA table_info(") + table + ")").c_str());
        if (!info.ok()) return info.prepareCode();
        int rc;
        while ((rc = info.step()) == SQLITE_ROW) columns.insert(columnBytes(info.get(), 1));
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };
    std::set<std::string> entries;
    std::set<std::string> previous;
    int rc = columnsOf("entries", entries);
    if (rc == SQLITE_OK) rc = columnsOf("previous", previous);
    Statement tables(db_, "SELECT count(*) FROM sqlite_master WHERE type='table'");
    if (rc == SQLITE_OK && !tables.ok()) rc = tables.prepareCode();
    if (rc == SQLITE_OK && tables.step() != SQLITE_ROW) rc = sqlite3_errcode(db_);
    if (rc != SQLITE_OK) {
        noteFailure(rc);
        return isDamageCode(rc) ? OpenResult::damaged : OpenResult::failed;
    }
    const int64_t tableCount = sqlite3_column_int64(tables.get(), 0);

    if (entries.empty()) {
        if (tableCount != 0) return OpenResult::damaged;
        isNew_ = true;
        return OpenResult::ok;
    }
    if (!entries.count("key") || !entries.count("value")) return OpenResult::damaged;
    if (!previous.empty() && !(previous.count("key") && previous.count("value") && previous.count("sum"))) {
        return OpenResult::damaged;
    }
    hasSums_ = entries.count("sum") != 0;
    hasPrevious_ = !previous.empty();
    return OpenResult::ok;
}

// A truncated or scribbled file can still answer simple queries for the
// pages that survived, so look at the whole file before trusting it.
StoreFile::OpenResult StoreFile::checkPages() {
    Statement check(db_, "PRAGMA quick_check");
    int rc = check.ok() ? check.step() : check.prepareCode();
    if (rc == SQLITE_ROW && !(columnBytes(check.get(), 0) == "ok" && check.step() == SQLITE_DONE)) {
        rc = SQLITE_CORRUPT;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        noteFailure(rc);
        return isDamageCode(rc) ? OpenResult::damaged : OpenResult::failed;
    }
    return OpenResult::ok;
}

// A new file gets both tables at once.
StoreFile::OpenResult StoreFile::createTables() {
    if (!isNew_) return OpenResult::ok;
    const std::string create = std::string("BEGIN;") + kCreateEntries + ";" + kCreatePrevious + ";COMMIT";
    const int rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        noteFailure(rc);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return isDamageCode(rc) ? OpenResult::damaged : OpenResult::failed;
    }
    hasSums_ = true;
    hasPrevious_ = true;
    return OpenResult::ok;
}

StoreFile::OpenResult StoreFile::readEntries(StoreContents& out) {
    struct Version {
        std::string value;
        bool good = false;
    };
    std::map<std::string, Version> previous;
    int rc = SQLITE_DONE;
    if (hasPrevious_) {
        Statement select(db_, "SELECT key, value, sum FROM previous");
        rc = select.ok() ? SQLITE_ROW : select.prepareCode();
        while (rc == SQLITE_ROW && (rc = select.step()) == SQLITE_ROW) {
            Version& v = previous[columnBytes(select.get(), 0)];
            v.value = columnBytes(select.get(), 1);
            v.good = sqlite3_column_int64(select.get(), 2) ==
                     storeEntrySum(columnBytes(select.get(), 0), v.value);
        }
    }
    std::set<std::string> seen;
    if (rc == SQLITE_DONE) {
        Statement select(db_, hasSums_ ? "SELECT key, value, sum FROM entries"
                                       : "SELECT key, value, NULL FROM entries");
        rc = select.ok() ? SQLITE_ROW : select.prepareCode();
        while (rc == SQLITE_ROW && (rc = select.step()) == SQLITE_ROW) {
            const std::string key = columnBytes(select.get(), 0);
            const std::string value = columnBytes(select.get(), 1);
            seen.insert(key);
            if (sqlite3_column_type(select.get(), 2) == SQLITE_NULL) {
                hasUnsummed_ = true;  // written before checksums: taken as it is
                out.entries[key] = value;
                continue;
            }
            if (sqlite3_column_int64(select.get(), 2) == storeEntrySum(key, value)) {
                out.entries[key] = value;
                continue;
            }
            const auto last = previous.find(key);
            if (last != previous.end() && last->second.good) {
                out.entries[key] = last->second.value;
                out.repairs[key] = last->second.value;
                out.failed.push_back("\"" + printable(key) + "\" reads as its previous version");
            } else {
                out.repairs[key] = std::nullopt;
                out.failed.push_back("\"" + printable(key) + "\" has no good version and reads as missing");
            }
        }
    }
    if (rc != SQLITE_DONE) {
        noteFailure(rc);
        return isDamageCode(rc) ? OpenResult::damaged : OpenResult::failed;
    }
    // An entry is never removed while its previous version stays, so a
    // previous version without its entry means the entry's key was damaged.
    for (const auto& [key, version] : previous) {
        if (seen.count(key) || !version.good) continue;
        out.entries[key] = version.value;
        out.repairs[key] = version.value;
        out.failed.push_back("\"" + printable(key) + "\" was missing and reads as its previous version");
    }
    return OpenResult::ok;
}

// Brings a store written before checksums up to date, inside the caller's
// transaction: the sum column, the previous table, and a sum for every
// entry that lacks one. SQLITE_OK, or the code of the step that failed.
int StoreFile::migrate() {
    int rc = SQLITE_OK;
    if (!hasSums_) rc = sqlite3_exec(db_, "ALTER TABLE entries ADD COLUMN sum INTEGER", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !hasPrevious_) rc = sqlite3_exec(db_, kCreatePrevious, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK || (hasSums_ && !hasUnsummed_)) return rc;
    StoreChanges unsummed;
    {
        Statement select(db_, "SELECT key, value FROM entries WHERE sum IS NULL");
        if (!select.ok()) return select.prepareCode();
        while ((rc = select.step()) == SQLITE_ROW) unsummed[columnBytes(select.get(), 0)] = columnBytes(select.get(), 1);
        if (rc != SQLITE_DONE) return rc;
    }
    Statement update(db_, "UPDATE entries SET sum = ?2 WHERE key = ?1");
    if (!update.ok()) return update.prepareCode();
    for (const auto& [key, value] : unsummed) {
        update.bind(1, key);
        update.bind(2, storeEntrySum(key, *value));
        rc = update.run();
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// Every step and every reset is checked, and the first failure's own code
// is returned: the connection's error code is no witness, since a later
// reset of another statement clears it.
int StoreFile::writeChanges(const StoreChanges& changes) {
    int rc = migrate();
    if (rc != SQLITE_OK) return rc;
    Statement current(db_, "SELECT value, sum FROM entries WHERE key = ?1");
    Statement keep(db_, "INSERT OR REPLACE INTO previous(key, value, sum) VALUES(?1, ?2, ?3)");
    Statement upsert(db_, "INSERT OR REPLACE INTO entries(key, value, sum) VALUES(?1, ?2, ?3)");
    Statement remove(db_, "DELETE FROM entries WHERE key = ?1");
    for (const Statement* statement : {&current, &keep, &upsert, &remove}) {
        if (!statement->ok()) return statement->prepareCode();
    }
    for (const auto& [key, value] : changes) {
        if (!value) {
            remove.bind(1, key);
            rc = remove.run();
            if (rc != SQLITE_OK) return rc;
            continue;
        }
        // The version being replaced becomes the previous one, when it is
        // good: a damaged one must not push out the last good version.
        current.bind(1, key);
        rc = current.step();
        std::optional<std::string> old;
        if (rc == SQLITE_ROW) {
            const std::string bytes = columnBytes(current.get(), 0);
            const bool good = sqlite3_column_type(current.get(), 1) == SQLITE_NULL ||
                              sqlite3_column_int64(current.get(), 1) == storeEntrySum(key, bytes);
            if (good && bytes != *value) old = bytes;
        }
        rc = current.resetAfter(rc);
        if (rc != SQLITE_OK) return rc;
        if (old) {
            keep.bind(1, key);
            keep.bind(2, *old);
            keep.bind(3, storeEntrySum(key, *old));
            rc = keep.run();
            if (rc != SQLITE_OK) return rc;
        }
        upsert.bind(1, key);
        upsert.bind(2, *value);
        upsert.bind(3, storeEntrySum(key, *value));
        rc = upsert.run();
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

bool StoreFile::write(const StoreChanges& changes) {
    if (db_ == nullptr) {
        if (fault_ == StoreFault::none) fault_ = StoreFault::cannotOpen;
        return false;
    }
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = writeChanges(changes);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        noteFailure(rc);
        // Nothing of a failed transaction may stay: SQLite may have rolled
        // back only the failed statement.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    hasSums_ = true;
    hasPrevious_ = true;
    hasUnsummed_ = false;
    fault_ = StoreFault::none;
    errorText_.clear();
    return true;
}

}  // namespace eng
