// The user-defaults store: a persistent map from key to value where both are
// arbitrary byte texts (TAB, LF, NUL and invalid UTF-8 included). Everything
// lives in memory; setStringForKey only marks an entry as changed, and
// flush() writes the changed entries to one SQLite file in a single durable
// transaction, so a process killed at any instant leaves every entry either
// as it was before the flush or as it is after it.
//
// A file that is not a database or is damaged is moved aside (its name plus
// ".damaged-YYYYMMDDhhmmss") and the store starts empty; a file that cannot
// be opened at all leaves the store running in memory only, and each flush
// that cannot write logs one line and returns false.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class UserDefaults {
public:
    // Never returns null: on any failure the store runs in memory.
    static std::unique_ptr<UserDefaults> open(const std::string& filePath);
    ~UserDefaults();

    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    std::string getStringForKey(const std::string& key) const;  // missing gives ""
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes every entry changed since the last successful flush, durably and
    // all together. False (with one log line) when nothing could be written;
    // the changes then stay pending for the next flush.
    bool flush();

    bool isPersistent() const { return m_db != nullptr; }  // false: memory only
    const std::string& filePath() const { return m_filePath; }

private:
    explicit UserDefaults(std::string filePath);

    enum class OpenResult { ok, damaged, failed };
    OpenResult openDatabase();
    OpenResult loadEntries();
    void closeDatabase();
    bool writePending();

    std::string m_filePath;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    std::map<std::string, std::string> m_entries;
    std::set<std::string> m_pending;  // keys changed since the last flush
};

// Moves a damaged file (and a journal left beside it) to
// "<path>.damaged-<stamp>", adding "-2", "-3"... when that name is taken; an
// existing file is never replaced. The stamp is the local time as
// YYYYMMDDhhmmss unless given. Returns the new path of the file, or "" when
// it could not be moved.
std::string moveDamagedFileAside(const std::string& path);
std::string moveDamagedFileAside(const std::string& path, const std::string& stamp);

}  // namespace eng
