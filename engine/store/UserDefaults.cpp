/*
 * Keeps settings in a map in memory and saves the changed ones to an SQLite table.
 * UserDefaults::open() prepares the database and loads every row; if the file proves damaged, it
 * closes it, moves it aside and tries once more with a fresh one. Reads and writes then touch the
 * map alone, with m_pending naming the keys to save, until flush() hands them to writePending() as
 * one transaction. A null m_db means memory only, and flush() then fails while the changes stay
 * pending.
 */
#include "engine/store/UserDefaults.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Companion files SQLite may keep beside the database. A hot journal holds
// the half-written transaction of the file it sits beside; left behind when
// the file is moved, it would be played into the fresh database.
const char* const kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

// Both columns are BLOB so that keys and values are kept byte for byte, with no text encoding
// applied. The primary key is what lets the upsert replace a row instead of adding a second one.
const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries("
    "key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID";

// The low byte of an extended result code is the primary code: 267 & 0xff is 11, SQLITE_CORRUPT.
// Without the mask, the extended forms would count as plain failures and the file would not be
// moved aside.
bool isDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Because lstat does not follow links, a dangling symbolic link also counts as a taken name.
bool pathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The explicit size keeps NUL bytes inside the value. SQLite gives a null pointer for a
// zero-length blob, which becomes an empty string. The bytes are copied since SQLite's buffer
// lasts only until the next step or finalize.
std::string columnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    if (data == nullptr || size <= 0) {
        return std::string();
    }
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

enum class MoveResult { moved, taken, failed };

// Moves from -> to only when nothing exists at `to`. A hard link followed by
// an unlink cannot replace a file that appeared in between; file systems
// without hard links fall back to a checked rename.
MoveResult moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (pathExists(to)) {
        return MoveResult::taken;
    }
    if (::link(from.c_str(), to.c_str()) == 0) {
        // For a moment the file has both names. If the old one cannot be removed, the new one is
        // taken away again, so a failed move leaves the file where it was.
        if (::unlink(from.c_str()) == 0) {
            return MoveResult::moved;
        }
        ::unlink(to.c_str());
        return MoveResult::failed;
    }
    // Another process took the name after the check above; the caller then tries the next name.
    if (errno == EEXIST) {
        return MoveResult::taken;
    }
    // These errors say that a hard link cannot be made here, not that the file cannot be moved.
    if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EMLINK) {
        return ::rename(from.c_str(), to.c_str()) == 0 ? MoveResult::moved : MoveResult::failed;
    }
    return MoveResult::failed;
}

}  // namespace

// Tries the plain name first, then the suffixes "-2" to "-999". A taken name leads to the next
// candidate, while any other failure ends the search at once, as another name would not help.
std::string moveDamagedFileAside(const std::string& path, const std::string& stamp) {
    const std::string base = path + ".damaged-" + stamp;
    std::string target;
    for (int n = 1; n < 1000 && target.empty(); ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        switch (moveWithoutReplacing(path, candidate)) {
        case MoveResult::moved: target = candidate; break;
        case MoveResult::taken: continue;
        case MoveResult::failed: return std::string();
        }
    }
    if (target.empty()) {
        return std::string();
    }
    // SQLite finds a journal by the name of its database, so the companions take the new name plus
    // their own suffix and stay paired with the moved file.
    for (const char* suffix : kCompanionSuffixes) {
        const std::string companion = path + suffix;
        if (pathExists(companion) &&
            moveWithoutReplacing(companion, target + suffix) != MoveResult::moved) {
            debugLog("moveDamagedFileAside: %d: cannot move %s aside: %s", __LINE__,
                     companion.c_str(), std::strerror(errno));
            // The main file has already moved by now. The empty result still reports failure, so
            // that open() does not create a new database beside the old journal.
            return std::string();
        }
    }
    return target;
}

std::string moveDamagedFileAside(const std::string& path) {
    return moveDamagedFileAside(path, timeStamp());
}

UserDefaults::UserDefaults(std::string filePath) : m_filePath(std::move(filePath)) {}

// Pending changes are not written here; call flush() first to keep them.
UserDefaults::~UserDefaults() { closeDatabase(); }

std::unique_ptr<UserDefaults> UserDefaults::open(const std::string& filePath) {
    std::unique_ptr<UserDefaults> store(new UserDefaults(filePath));
    OpenResult result = store->openDatabase();
    if (result == OpenResult::damaged) {
        // The handle must be closed before the move, or it would go on using the file under its
        // new name. The entries are cleared because loading may have read some rows before it met
        // the damage.
        store->closeDatabase();
        store->m_entries.clear();
        const std::string moved = moveDamagedFileAside(filePath);
        if (moved.empty()) {
            debugLog("UserDefaults::open: %d: %s is damaged and cannot be moved aside; "
                     "settings and progress will not be saved", __LINE__, filePath.c_str());
            return store;
        }
        debugLog("UserDefaults::open: %d: %s is damaged; moved aside to %s, starting empty",
                 __LINE__, filePath.c_str(), moved.c_str());
        // This is the single retry: a second damaged result is treated below like any other
        // failure.
        result = store->openDatabase();
    }
    if (result != OpenResult::ok) {
        debugLog("UserDefaults::open: %d: cannot open %s (%s); "
                 "settings and progress will not be saved", __LINE__, filePath.c_str(),
                 store->m_db ? sqlite3_errmsg(store->m_db) : "no database");
        // The message above needs the handle, so closing comes after it. From here on m_db is null
        // and the store works in memory.
        store->closeDatabase();
        store->m_entries.clear();
    }
    return store;
}

UserDefaults::OpenResult UserDefaults::openDatabase() {
    // SQLite usually sets m_db even when opening fails, so closeDatabase() has to run in that case
    // too; open() sees to it.
    const int openRc = sqlite3_open_v2(m_filePath.c_str(), &m_db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (openRc != SQLITE_OK) {
        return isDamageCode(openRc) ? OpenResult::damaged : OpenResult::failed;
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Waits up to two seconds for a lock held by another connection before reporting busy.
    sqlite3_busy_timeout(m_db, 2000);
    // A rollback journal with full syncs: a commit is on disk when COMMIT
    // returns, and a crash mid-write is rolled back on the next open.
    const char* const setup[] = {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL",
                                 kCreateTable};
    // SQLite opens files lazily, so content that is not a database often shows up at these
    // statements and not at the open call.
    for (const char* sql : setup) {
        const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return isDamageCode(rc) ? OpenResult::damaged : OpenResult::failed;
        }
    }
    const OpenResult loaded = loadEntries();
    if (loaded != OpenResult::ok) {
        return loaded;
    }
    const char* const upsert = "INSERT OR REPLACE INTO entries(key, value) VALUES(?1, ?2)";
    if (sqlite3_prepare_v2(m_db, upsert, -1, &m_upsert, nullptr) != SQLITE_OK) {
        return OpenResult::failed;
    }
    return OpenResult::ok;
}

UserDefaults::OpenResult UserDefaults::loadEntries() {
    // A truncated or scribbled file can still answer simple queries for the
    // pages that survived, so look at the whole file before trusting it.
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        // A sound database answers with exactly one row, "ok". Other text or a further row means
        // damage, and rc is set to SQLITE_CORRUPT so that the test below classifies it.
        const bool healthy =
            rc == SQLITE_ROW && columnBytes(check, 0) == "ok" && sqlite3_step(check) == SQLITE_DONE;
        if (rc == SQLITE_ROW && !healthy) {
            rc = SQLITE_CORRUPT;
        }
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        return isDamageCode(rc) ? OpenResult::damaged : OpenResult::failed;
    }

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(m_db, "SELECT key, value FROM entries", -1, &select, nullptr);
    // SQLITE_OK comes from the prepare and starts the loop; after that each SQLITE_ROW keeps it
    // going. A failed prepare skips the loop and is reported below.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) {
            m_entries[columnBytes(select, 0)] = columnBytes(select, 1);
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        return isDamageCode(rc) ? OpenResult::damaged : OpenResult::failed;
    }
    return OpenResult::ok;
}

void UserDefaults::closeDatabase() {
    // The statement goes first because sqlite3_close refuses to close a connection with
    // unfinalized statements. Both calls accept null, so this also works after a partial open or a
    // second time.
    sqlite3_finalize(m_upsert);
    m_upsert = nullptr;
    sqlite3_close(m_db);
    m_db = nullptr;
}

std::string UserDefaults::getStringForKey(const std::string& key) const {
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? std::string() : it->second;
}

void UserDefaults::setStringForKey(const std::string& key, const std::string& value) {
    auto it = m_entries.find(key);
    // A missing key is not the same as an empty value: setting "" on a new key still stores an
    // entry.
    if (it != m_entries.end() && it->second == value) {
        return;  // unchanged: nothing new to write
    }
    m_entries[key] = value;
    // A set holds each key once, so several changes before a flush cost one write, with the latest
    // value.
    m_pending.insert(key);
}

bool UserDefaults::flush() {
    if (m_pending.empty()) {
        return true;
    }
    if (m_db == nullptr) {
        debugLog("UserDefaults::flush: %d: cannot write %s: the store could not be opened",
                 __LINE__, m_filePath.c_str());
        return false;
    }
    if (!writePending()) {
        debugLog("UserDefaults::flush: %d: cannot write %s: %s", __LINE__, m_filePath.c_str(),
                 sqlite3_errmsg(m_db));
        // Some errors make SQLite roll back by itself, and others, such as a busy COMMIT, leave
        // the transaction open. An open one must be ended here, or the next BEGIN would fail. The
        // log comes first because ROLLBACK would replace the error message.
        if (!sqlite3_get_autocommit(m_db)) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        return false;
    }
    // Cleared only after the commit, so a failed flush keeps its keys for the next one.
    m_pending.clear();
    return true;
}

bool UserDefaults::writePending() {
    // IMMEDIATE takes the write lock at once, so a competing writer shows up here and not halfway
    // through the entries.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    for (const std::string& key : m_pending) {
        // setStringForKey() enters a key in both containers, so this lookup finds an existing
        // entry.
        const std::string& value = m_entries[key];
        sqlite3_reset(m_upsert);
        // std::string::data() is never null, so an empty text binds as a
        // zero-length blob rather than NULL.
        sqlite3_bind_blob64(m_upsert, 1, key.data(), key.size(), SQLITE_STATIC);
        // SQLITE_STATIC makes SQLite use the bytes in place. They belong to m_pending and
        // m_entries, which do not change during the step, and the bindings are cleared afterwards
        // so that no pointer stays behind.
        sqlite3_bind_blob64(m_upsert, 2, value.data(), value.size(), SQLITE_STATIC);
        const int rc = sqlite3_step(m_upsert);
        sqlite3_reset(m_upsert);
        sqlite3_clear_bindings(m_upsert);
        if (rc != SQLITE_DONE) {
            return false;
        }
    }
    return sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace eng
