// The user-defaults store on real files: byte-exact round trips, persistence
// across reopening, damaged files and foreign databases moved aside, failed
// writes, one synced transaction per commit, and places that cannot be
// written.
#include "engine/store/UserDefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "tests/store/StoreSql.h"
#include "tests/store/TestVfs.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using eng::UserDefaults;

namespace {

// Builds a 256-byte string holding each byte from 0x00 to 0xFF once, in order. The counter is an
// int because an unsigned char would wrap from 255 to 0 and the loop would not end.
std::string allByteValues() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

// Finds the files beside path whose full name starts with path + ".damaged-"; rfind with position
// 0 is a prefix test. The iterator builds names from path's own parent, so the spelling matches. A
// moved journal would also be listed, and the order is unspecified.
std::vector<std::string> damagedCopies(const std::string& path) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        const std::string name = entry.path().string();
        if (name.rfind(path + ".damaged-", 0) == 0) {
            found.push_back(name);
        }
    }
    return found;
}

// A healthy store file of several pages, as the game would leave it.
std::string writeHealthyStore(const std::string& path) {
    auto store = UserDefaults::open(path);
    for (int i = 0; i < 300; ++i) {
        // 300 values of 500 bytes come to 150,000 bytes, which keeps the file above the 100,000
        // that the damage test asks for.
        store->setStringForKey("key" + std::to_string(i), std::string(500, char('a' + i % 26)));
    }
    EXPECT_TRUE(store->flush());
    // The store is let go before the file is read, so the bytes are those it leaves behind.
    store.reset();
    return readWholeFile(path);
}

}  // namespace

TEST(UserDefaults, AnyBytesRoundTripInMemoryAndAcrossReopen) {
    // Strings with an embedded nul carry an explicit length, as the plain constructor would stop
    // at the nul and turn "nul\0key" into "nul".
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"plain", "value"},
        {"empty value", ""},
        {"", "empty key"},
        {std::string("nul\0key", 7), std::string("nul\0value\0", 10)},
        {"tab\tlf\ncr\r", "a\tb\nc\r\n"},
        {"bad utf-8 \xff\xfe\xc3", "\xc3\x28\xa0\xa1\xf0\x28\x8c\x28"},
        {allByteValues(), allByteValues() + allByteValues()},
    };
    TempFolder folder;
    const std::string path = folder.file("UserDefault.sqlite");
    {
        auto store = UserDefaults::open(path);
        ASSERT_TRUE(store->isPersistent());
        for (const auto& [key, value] : entries) {
            store->setStringForKey(key, value);
        }
        // Nothing has been flushed yet, so this pass checks the values the store holds in memory.
        for (const auto& [key, value] : entries) {
            EXPECT_EQ(store->getStringForKey(key), value);
        }
        EXPECT_TRUE(store->flush());
    }
    // The first store ended with the block above, so these values have to come from the file.
    auto reopened = UserDefaults::open(path);
    for (const auto& [key, value] : entries) {
        // Prints the key's length, since the key itself may hold nul or unprintable bytes.
        EXPECT_EQ(reopened->getStringForKey(key), value) << "key of " << key.size() << " bytes";
    }
    // A missing key reads as "", just like a key stored with an empty value; the getter cannot
    // tell them apart.
    EXPECT_EQ(reopened->getStringForKey("missing"), "");
    // Fails if keys are cut at their first nul, because "nul\0key" would then answer to "nul".
    EXPECT_EQ(reopened->getStringForKey(std::string("nul", 3)), "");
}

TEST(UserDefaults, OnlyFlushedChangesSurviveAndLaterFlushesReplaceValues) {
    TempFolder folder;
    const std::string path = folder.file("UserDefault.sqlite");
    {
        auto store = UserDefaults::open(path);
        store->setStringForKey("DT_MGR", "first");
        ASSERT_TRUE(store->flush());
        store->setStringForKey("DT_MGR", "second");
        ASSERT_TRUE(store->flush());
        // These two changes are still pending when the store goes out of scope. The reopened file
        // shows "second" and no OTHER, so closing a store does not flush it.
        store->setStringForKey("DT_MGR", "never flushed");
        store->setStringForKey("OTHER", "never flushed");
    }
    auto reopened = UserDefaults::open(path);
    EXPECT_EQ(reopened->getStringForKey("DT_MGR"), "second");
    EXPECT_EQ(reopened->getStringForKey("OTHER"), "");
}

// A write that fails (here as on a full disk) leaves the file as it was for
// every entry, says why, and keeps the changes, which a later flush writes.
TEST(UserDefaults, FailedWriteKeepsOldFileStateAndRetriesLater) {
    testvfs::install();
    testvfs::reset();
    TempFolder folder;
    const std::string path = folder.file("UserDefault.sqlite");
    {
        auto store = UserDefaults::open(path);
        store->setStringForKey("A", "old a");
        store->setStringForKey("B", "old b");
        ASSERT_TRUE(store->flush());
    }
    auto store = UserDefaults::open(path);
    EXPECT_EQ(store->fault(), eng::StoreFault::none);
    store->setStringForKey("A", "new a");
    store->setStringForKey("B", "new b");
    testvfs::failWrites(true);
    {
        LogCapture log;
        store->flush();
        EXPECT_FALSE(store->waitUntilWritten());
        EXPECT_EQ(log.countContaining("UserDefaults::flush"), 1u);
        EXPECT_EQ(log.countContaining("disk full"), 1u);
    }
    EXPECT_EQ(store->fault(), eng::StoreFault::diskFull);
    EXPECT_EQ(store->getStringForKey("A"), "new a");
    {
        auto before = UserDefaults::open(path);
        EXPECT_EQ(before->getStringForKey("A"), "old a");
        EXPECT_EQ(before->getStringForKey("B"), "old b");
    }

    testvfs::failWrites(false);
    EXPECT_FALSE(store->flush());  // the last write failed; this one retries it
    EXPECT_TRUE(store->waitUntilWritten());
    store.reset();
    testvfs::reset();
    auto after = UserDefaults::open(path);
    EXPECT_EQ(after->getStringForKey("A"), "new a");
    EXPECT_EQ(after->getStringForKey("B"), "new b");
}

// Each commit is one transaction, which syncs the store file once (after
// its journal), and its changes are synced before the commit counts as
// written: flushes inside a batch make one commit.
TEST(UserDefaults, ACommitIsOneSyncedTransactionAndABatchIsOneCommit) {
    testvfs::install();
    TempFolder folder;
    const std::string path = folder.file("UserDefault.sqlite");
    auto store = UserDefaults::open(path);
    ASSERT_TRUE(store->waitUntilWritten());
    auto syncedCommits = [&] {
        const std::vector<testvfs::Event> events = testvfs::events();
        int syncs = 0;
        for (const testvfs::Event& e : events) {
            const bool journal = e.file.size() > 8 && e.file.compare(e.file.size() - 8, 8, "-journal") == 0;
            syncs += e.op == testvfs::Op::sync && !journal ? 1 : 0;
        }
        // Nothing written after the last sync.
        EXPECT_FALSE(events.empty());
        if (!events.empty()) {
            EXPECT_EQ(events.back().op, testvfs::Op::sync);
        }
        return syncs;
    };

    testvfs::reset();
    store->setStringForKey("DT_AY_SVLIST", "list 1");
    store->flush();
    ASSERT_TRUE(store->waitUntilWritten());
    store->setStringForKey("SAV_001", "slot 1");
    store->flush();
    ASSERT_TRUE(store->waitUntilWritten());
    EXPECT_EQ(syncedCommits(), 2);

    testvfs::reset();
    {
        UserDefaults::Batch batch(*store);
        store->setStringForKey("DT_AY_SVLIST", "list 2");
        EXPECT_TRUE(store->flush());
        {
            UserDefaults::Batch inner(*store);
            store->setStringForKey("SAV_001", "slot 2");
            store->flush();
        }
        store->waitUntilWritten();
        EXPECT_TRUE(testvfs::events().empty());  // held back until the batch ends
    }
    ASSERT_TRUE(store->waitUntilWritten());
    EXPECT_EQ(syncedCommits(), 1);
    testvfs::reset();
}

TEST(UserDefaults, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    TempFolder folder;
    const std::string healthy = writeHealthyStore(folder.file("healthy.sqlite"));
    ASSERT_GT(healthy.size(), 100000u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"text file", "SND_OFF\t0\nSND_VOL\t5\n"},
        {"truncated database", healthy.substr(0, healthy.size() * 6 / 10)},
        {"header only", healthy.substr(0, 100)},
        {"scribbled pages", healthy.substr(0, 4096) + std::string(healthy.size() - 4096, '\x5a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dataDir;
        const std::string path = dataDir.file("UserDefault.sqlite");
        writeWholeFile(path, c.bytes);

        LogCapture log;
        auto store = UserDefaults::open(path);
        EXPECT_TRUE(store->isPersistent());
        EXPECT_EQ(store->getStringForKey("key1"), "");
        EXPECT_EQ(store->getStringForKey("SND_OFF"), "");
        EXPECT_EQ(log.countContaining("moved aside"), 1u);

        const std::vector<std::string> copies = damagedCopies(path);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readWholeFile(copies[0]), c.bytes);
        ASSERT_EQ(store->keptCopies().size(), 1u);
        EXPECT_EQ(store->keptCopies()[0].what, eng::KeptCopy::What::damagedFile);
        EXPECT_EQ(store->keptCopies()[0].path, copies[0]);
        // ".damaged-" and a 14-digit local time.
        EXPECT_EQ(copies[0].size(), path.size() + 9 + 14);

        store->setStringForKey("SND_OFF", "1");
        EXPECT_TRUE(store->flush());
        store.reset();
        EXPECT_EQ(UserDefaults::open(path)->getStringForKey("SND_OFF"), "1");
    }
}

// A zero-length file holds nothing to rescue, so it is opened in place and no damaged copy
// appears.
TEST(UserDefaults, EmptyFileIsAFreshStoreNotDamage) {
    TempFolder folder;
    const std::string path = folder.file("UserDefault.sqlite");
    writeWholeFile(path, "");
    auto store = UserDefaults::open(path);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_TRUE(damagedCopies(path).empty());
    store->setStringForKey("k", "v");
    EXPECT_TRUE(store->flush());
}

TEST(UserDefaults, MovingAsideNeverReplacesAnEarlierCopy) {
    TempFolder folder;
    const std::string path = folder.file("UserDefault.sqlite");
    // A fixed stamp makes the name clash certain: the earlier copy already holds the first choice,
    // so the new one gets "-2".
    const std::string stamp = "20240101120000";
    writeWholeFile(path + ".damaged-" + stamp, "earlier copy");
    writeWholeFile(path, "damaged again");
    writeWholeFile(path + "-journal", "its journal");

    const std::string moved = eng::moveDamagedFileAside(path, stamp);
    EXPECT_EQ(moved, path + ".damaged-" + stamp + "-2");
    EXPECT_EQ(readWholeFile(path + ".damaged-" + stamp), "earlier copy");
    EXPECT_EQ(readWholeFile(moved), "damaged again");
    // The journal follows its database under the new name. SQLite finds a rollback journal by the
    // database's name plus "-journal", so one left behind would sit beside the next store made at
    // path.
    EXPECT_EQ(readWholeFile(moved + "-journal"), "its journal");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + "-journal"));
}

// The data folder's place is taken by a regular file, so no store can be
// created: the game still runs on the values it sets, and every flush that
// has something to write says once that it failed.
TEST(UserDefaults, UnwritableFolderRunsInMemoryAndLogsEachFailedFlush) {
    TempFolder folder;
    const std::string blocker = folder.file("data");
    writeWholeFile(blocker, "not a folder");
    // The path runs through a regular file, so opening fails whatever the user's rights; a
    // read-only folder would not stop root.
    const std::string path = blocker + "/UserDefault.sqlite";

    LogCapture log;
    auto store = UserDefaults::open(path);
    // open still hands back a store when the file cannot be created. An assertion, because the
    // lines below dereference it.
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(log.countContaining("cannot open"), 1u);

    store->setStringForKey("SND_VOL", "3");
    EXPECT_EQ(store->getStringForKey("SND_VOL"), "3");
    EXPECT_FALSE(store->flush());
    // A new value gives the second flush something to write, so two failed flushes make the two
    // lines counted below.
    store->setStringForKey("SND_VOL", "4");
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(log.countContaining("UserDefaults::flush"), 2u);
    EXPECT_EQ(readWholeFile(blocker), "not a folder");
}

// What the game tells the player when saving is impossible comes from here:
// each way the file's place can be unusable gives its own fault, and the
// store still runs in memory.
TEST(UserDefaults, UnusableFilePlacesGiveTheirFault) {
    struct Case {
        const char* what;
        void (*make)(const std::string& folder, const std::string& path);
        eng::StoreFault fault;
    };
    const Case cases[] = {
        {"a folder in place of the file", [](const std::string&, const std::string& path) { fs::create_directory(path); },
         eng::StoreFault::notAFile},
        {"a dangling link in place of the file",
         [](const std::string& folder, const std::string& path) { fs::create_symlink(folder + "/gone/x.sqlite", path); },
         eng::StoreFault::notAFile},
        {"a file in place of the folder", [](const std::string&, const std::string&) {}, eng::StoreFault::cannotOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        std::string path = folder.file("UserDefault.sqlite");
        if (c.fault == eng::StoreFault::cannotOpen) {
            writeWholeFile(folder.file("data"), "not a folder");
            path = folder.file("data") + "/UserDefault.sqlite";
        }
        c.make(folder.path(), path);
        LogCapture log;
        auto store = UserDefaults::open(path);
        EXPECT_FALSE(store->isPersistent());
        EXPECT_EQ(store->fault(), c.fault);
        store->setStringForKey("k", "v");
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(store->getStringForKey("k"), "v");
    }
    TempFolder folder;
    EXPECT_EQ(UserDefaults::open(folder.file("UserDefault.sqlite"))->fault(), eng::StoreFault::none);
}

// A database that is not this store's (a table of the wrong shape, or only
// tables of something else) is moved aside like a damaged file, and the
// store works from a fresh file at once.
TEST(UserDefaults, DatabaseOfTheWrongShapeIsMovedAside) {
    const char* const schemas[] = {
        "CREATE TABLE entries(k TEXT, v TEXT); INSERT INTO entries VALUES('DT_MGR', 'x')",
        "CREATE TABLE settings(name TEXT, value TEXT)",
        "CREATE TABLE entries(key BLOB PRIMARY KEY, value BLOB); CREATE TABLE previous(key BLOB)",
    };
    for (const char* schema : schemas) {
        SCOPED_TRACE(schema);
        TempFolder folder;
        const std::string path = folder.file("UserDefault.sqlite");
        ASSERT_TRUE(runSql(path, schema));
        const std::string bytes = readWholeFile(path);

        LogCapture log;
        auto store = UserDefaults::open(path);
        EXPECT_TRUE(store->isPersistent());
        EXPECT_EQ(store->fault(), eng::StoreFault::none);
        EXPECT_EQ(log.countContaining("moved aside"), 1u);
        const std::vector<std::string> copies = damagedCopies(path);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readWholeFile(copies[0]), bytes);
        store->setStringForKey("DT_MGR", "SND_OFF\t1\n");
        EXPECT_TRUE(store->flush());
        store.reset();
        EXPECT_EQ(UserDefaults::open(path)->getStringForKey("DT_MGR"), "SND_OFF\t1\n");
    }
}
