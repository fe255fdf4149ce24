// The store at the edges of its file: a write that fails part of the way
// through a transaction, a store file or folder that may only be read, a
// write-ahead log that is not the store's own, and the modes of what the
// store creates. The read-only cases run as a user without privileges, since
// root writes through file modes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/UserDefaults.h"
#include "tests/store/StoreSql.h"
#include "tests/store/TestVfs.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"

namespace fs = std::filesystem;
using eng::UserDefaults;

namespace {

const std::vector<std::string> kKeys = {"DT_AY_SVLIST", "DT_MGR", "SAV_000", "SAV_001"};

// A store whose every key has an old value written over a first one, so that
// each has a previous version too.
void writeOldStore(const std::string& path) {
    auto store = UserDefaults::open(path);
    for (const std::string& key : kKeys) store->setStringForKey(key, "first " + key);
    ASSERT_TRUE(store->flush());
    for (const std::string& key : kKeys) store->setStringForKey(key, "old " + key);
    ASSERT_TRUE(store->flush());
}

// The value of every key as the file holds it, read past the store.
std::vector<std::string> fileValues(const std::string& path) {
    std::vector<std::string> values;
    for (const std::string& key : kKeys) {
        values.push_back(querySql(path, "SELECT value FROM entries WHERE key = CAST('" + key + "' AS BLOB)"));
    }
    return values;
}

std::vector<std::string> valuesOf(const char* prefix) {
    std::vector<std::string> values;
    for (const std::string& key : kKeys) values.push_back(prefix + key);
    return values;
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

}  // namespace

// Any write of a commit fails in turn (the store's file layer returns a full
// disk for exactly that one): the commit is reported as failed and the file
// holds none of it, or it is reported as written and holds all of it. After
// a failure the next flush writes the whole batch.
TEST(StoreEdges, AWriteFailingAnywhereInACommitLeavesAllOrNothingAndIsKept) {
    testvfs::install();
    testvfs::reset();
    TempFolder folder;
    const std::string original = folder.file("original.sqlite");
    writeOldStore(original);
    const std::string bytes = readWholeFile(original);
    int failed = 0;
    for (int n = 1; n < 200; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " fails");
        const std::string path = folder.file("run" + std::to_string(n) + ".sqlite");
        writeWholeFile(path, bytes);
        auto store = UserDefaults::open(path);
        ASSERT_TRUE(store->waitUntilWritten());
        for (const std::string& key : kKeys) store->setStringForKey(key, "new " + key);
        LogCapture log;
        testvfs::failWriteAt(n);
        store->flush();
        const bool written = store->waitUntilWritten();
        const bool injected = testvfs::failureInjected();
        testvfs::reset();
        if (!injected) {
            EXPECT_TRUE(written);
            EXPECT_EQ(fileValues(path), valuesOf("new "));
            break;
        }
        ++failed;
        EXPECT_FALSE(written);
        EXPECT_EQ(fileValues(path), valuesOf("old ")) << "a failed commit left part of itself";
        EXPECT_EQ(store->fault(), eng::StoreFault::diskFull);
        EXPECT_FALSE(store->flush());  // nothing new, but the failed batch goes again
        EXPECT_TRUE(store->waitUntilWritten());
        EXPECT_EQ(fileValues(path), valuesOf("new "));
    }
    EXPECT_GT(failed, 3);  // the journal's writes, the file's writes, and what lies between
}

// A store file the player may not write: its entries read, the store says
// it is read-only, and a flush is never reported as written.
TEST(StoreEdges, AReadOnlyStoreFileReadsAndIsNeverReportedAsSaved) {
    TempFolder folder;
    const std::string path = folder.file("UserDefault.sqlite");
    writeOldStore(path);
    ASSERT_TRUE(handToUnprivileged({folder.path(), path}));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const int code = runUnprivileged([&] {
        auto store = UserDefaults::open(path);
        if (store->getStringForKey("SAV_000") != "old SAV_000") return 2;
        if (store->fault() != eng::StoreFault::readOnly) return 3;
        for (const std::string& key : kKeys) store->setStringForKey(key, "new " + key);
        store->flush();
        if (store->waitUntilWritten()) return 4;
        if (store->fault() != eng::StoreFault::readOnly) return 5;
        return 0;
    });
    EXPECT_EQ(code, 0) << "2: not read; 3: not read-only at open; 4: reported as saved; 5: wrong fault";
    EXPECT_EQ(fileValues(path), valuesOf("old "));
}

// A save folder the player may not write, here after a game was killed right
// after its last commit: every commit reads, and saving is refused.
TEST(StoreEdges, AReadOnlyFolderShowsEveryCommitOfAKilledGame) {
    TempFolder folder;
    const std::string path = folder.file("UserDefault.sqlite");
    writeOldStore(path);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = UserDefaults::open(path);
        store->setStringForKey("SAV_001", "last commit");
        store->flush();
        if (store->waitUntilWritten()) raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the commit failed";

    ASSERT_TRUE(handToUnprivileged({folder.path(), path}));
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const int code = runUnprivileged([&] {
        auto store = UserDefaults::open(path);
        if (!store->isPersistent()) return 2;
        if (store->getStringForKey("SAV_001") != "last commit" || store->getStringForKey("DT_MGR") != "old DT_MGR") {
            return 3;
        }
        if (store->fault() != eng::StoreFault::readOnly) return 4;
        store->setStringForKey("DT_MGR", "new");
        store->flush();
        return store->waitUntilWritten() ? 5 : 0;
    });
    ::chmod(folder.path().c_str(), 0700);
    EXPECT_EQ(code, 0) << "2: not opened; 3: a commit missed; 4: not read-only; 5: reported as saved";
}

namespace {

// A database in write-ahead-log mode with one committed change still in its
// log: the bytes of the file and of the log, as a killed program leaves them.
struct LoggedDatabase {
    std::string file;
    std::string log;
};

LoggedDatabase loggedDatabase(const std::string& folder, const std::string& setUp, const std::string& change) {
    const std::string path = folder + "/logged.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    sqlite3_exec(db, setUp.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_exec(db, change.c_str(), nullptr, nullptr, nullptr);
    LoggedDatabase out{readWholeFile(path), readWholeFile(path + "-wal")};
    sqlite3_close(db);
    fs::remove(path);
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    return out;
}

const char* const kStoreTables =
    "CREATE TABLE entries(key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL, sum INTEGER) WITHOUT ROWID;"
    "CREATE TABLE previous(key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL, sum INTEGER NOT NULL) WITHOUT ROWID;";

}  // namespace

// A log beside the store that another database wrote, or one left from
// before a copy of the file was put back, is moved aside before SQLite can
// play it in: the player's entries stay, the log is kept, and the store says
// so. A file that an earlier build left in log mode still owns its log.
TEST(StoreEdges, ALogThatIsNotTheStoresIsKeptAsideAndNeverPlayedIn) {
    TempFolder folder;
    const LoggedDatabase foreign =
        loggedDatabase(folder.path(), std::string(kStoreTables) + "INSERT INTO entries VALUES('SAV_000', 'theirs', NULL)",
                       "UPDATE entries SET value = 'theirs, later'");
    ASSERT_FALSE(foreign.log.empty());

    const std::string path = folder.file("UserDefault.sqlite");
    writeOldStore(path);
    writeWholeFile(path + "-wal", foreign.log);
    {
        LogCapture log;
        auto store = UserDefaults::open(path);
        EXPECT_EQ(store->getStringForKey("SAV_000"), "old SAV_000");
        EXPECT_EQ(log.countContaining("not this store's log"), 1u);
        ASSERT_EQ(store->keptCopies().size(), 1u);
        EXPECT_EQ(store->keptCopies()[0].what, eng::KeptCopy::What::foreignLog);
        EXPECT_EQ(readWholeFile(store->keptCopies()[0].path), foreign.log);
        EXPECT_FALSE(fs::exists(path + "-wal"));
        store->setStringForKey("DT_MGR", "saved after");
        EXPECT_TRUE(store->flush());
    }
    auto again = UserDefaults::open(path);
    EXPECT_TRUE(again->keptCopies().empty());
    EXPECT_EQ(again->getStringForKey("SAV_000"), "old SAV_000");
    EXPECT_EQ(again->getStringForKey("DT_MGR"), "saved after");

    TempFolder legacyFolder;
    const LoggedDatabase legacy = loggedDatabase(
        legacyFolder.path(), std::string(kStoreTables) + "INSERT INTO entries VALUES(CAST('SAV_000' AS BLOB), 'mine', NULL)",
        "UPDATE entries SET value = CAST('mine, in the log' AS BLOB)");
    const std::string legacyPath = legacyFolder.file("UserDefault.sqlite");
    writeWholeFile(legacyPath, legacy.file);
    writeWholeFile(legacyPath + "-wal", legacy.log);
    auto upgraded = UserDefaults::open(legacyPath);
    EXPECT_TRUE(upgraded->keptCopies().empty());
    EXPECT_EQ(upgraded->getStringForKey("SAV_000"), "mine, in the log");
}

// What the store creates is its owner's alone.
TEST(StoreEdges, ANewStoreFileIsForItsOwnerOnly) {
    TempFolder folder;
    const std::string path = folder.file("UserDefault.sqlite");
    ::umask(022);
    auto store = UserDefaults::open(path);
    store->setStringForKey("DT_MGR", "x");
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(store->waitUntilWritten());
    EXPECT_EQ(modeOf(path), 0600u);
}
