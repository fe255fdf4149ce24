// The user-defaults store on real files: byte-exact round trips, persistence
// across reopening, damaged files moved aside, and a folder that cannot be
// written.
#include "engine/store/UserDefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "TempFolder.h"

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

// A flush that cannot write leaves the file as it was for every entry and
// keeps the changes, which a later flush then writes together.
TEST(UserDefaults, FailedFlushKeepsOldFileStateAndRetriesLater) {
    TempFolder folder;
    const std::string dataDir = folder.file("data");
    const std::string movedDir = folder.file("moved");
    fs::create_directory(dataDir);
    const std::string path = dataDir + "/UserDefault.sqlite";
    {
        auto store = UserDefaults::open(path);
        store->setStringForKey("A", "old a");
        store->setStringForKey("B", "old b");
        ASSERT_TRUE(store->flush());
    }
    auto store = UserDefaults::open(path);
    store->setStringForKey("A", "new a");
    store->setStringForKey("B", "new b");

    // With the folder gone, the journal cannot be created: nothing is written.
    fs::rename(dataDir, movedDir);
    {
        LogCapture log;
        EXPECT_FALSE(store->flush());
        // Two entries were pending, yet the failed flush logs one line, not one per entry.
        EXPECT_EQ(log.countContaining("UserDefaults::flush"), 1u);
    }
    {
        // Reads the file under its moved name. The block closes this second store before the
        // folder is renamed back.
        auto before = UserDefaults::open(movedDir + "/UserDefault.sqlite");
        EXPECT_EQ(before->getStringForKey("A"), "old a");
        EXPECT_EQ(before->getStringForKey("B"), "old b");
    }

    fs::rename(movedDir, dataDir);
    // This is the same store object and nothing is set again, so success here depends on the
    // failed flush having kept both changes.
    EXPECT_TRUE(store->flush());
    auto after = UserDefaults::open(path);
    EXPECT_EQ(after->getStringForKey("A"), "new a");
    EXPECT_EQ(after->getStringForKey("B"), "new b");
}

TEST(UserDefaults, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    TempFolder folder;
    const std::string healthy = writeHealthyStore(folder.file("healthy.sqlite"));
    // Guards the cuts below: with a file shorter than 4096 bytes, healthy.size() - 4096 would wrap
    // to a huge count.
    ASSERT_GT(healthy.size(), 100000u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases run from a file that was never a database to one whose first 4096 bytes are
    // intact. The scribbled one keeps its full length, so its size gives nothing away; the
    // truncated one keeps six tenths, for example 120,000 of 200,000 bytes.
    const std::vector<Case> cases = {
        {"text file", "SND_OFF\t0\nSND_VOL\t5\n"},
        {"truncated database", healthy.substr(0, healthy.size() * 6 / 10)},
        {"header only", healthy.substr(0, 100)},
        {"scribbled pages", healthy.substr(0, 4096) + std::string(healthy.size() - 4096, '\x5a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so damagedCopies sees only the copy this case makes.
        TempFolder dataDir;
        const std::string path = dataDir.file("UserDefault.sqlite");
        writeWholeFile(path, c.bytes);

        LogCapture log;
        auto store = UserDefaults::open(path);
        EXPECT_TRUE(store->isPersistent());
        // key1 was in the healthy file and SND_OFF in the text file. Both must read as "", so
        // nothing is salvaged from the damaged bytes.
        EXPECT_EQ(store->getStringForKey("key1"), "");
        EXPECT_EQ(store->getStringForKey("SND_OFF"), "");
        EXPECT_EQ(log.countContaining("moved aside"), 1u);

        const std::vector<std::string> copies = damagedCopies(path);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readWholeFile(copies[0]), c.bytes);
        // ".damaged-" and a 14-digit local time.
        EXPECT_EQ(copies[0].size(), path.size() + 9 + 14);

        // The replacement store must be fully usable: it takes a value, flushes it and gives it
        // back after reopening.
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
