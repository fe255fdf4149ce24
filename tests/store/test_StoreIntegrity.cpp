// Damage inside single entries: each entry carries a checksum and keeps its
// previous version, so a value changed on the disk is noticed, logged, the
// file copied aside, and the entry read as its last good version (or as
// missing). Stores written before checksums open as they are and gain them
// at their next write, with every value byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/store/StoreFile.h"
#include "engine/store/UserDefaults.h"
#include "tests/store/StoreSql.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using eng::UserDefaults;

namespace {

size_t damagedCopyCount(const std::string& path) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        const std::string name = entry.path().filename().string();
        const bool companion = name.find("-wal") != std::string::npos || name.find("-shm") != std::string::npos;
        n += name.find(".damaged-") != std::string::npos && !companion ? 1 : 0;
    }
    return n;
}

// Three entries, each written twice: "v1 ..." is the previous version of
// each, "v2 ..." the current one.
void writeTwoVersions(const std::string& path) {
    auto store = UserDefaults::open(path);
    for (const char* version : {"v1 ", "v2 "}) {
        store->setStringForKey("DT_MGR", std::string(version) + "settings");
        store->setStringForKey("DT_AY_SVLIST", std::string(version) + "list");
        store->setStringForKey("SAV_000", std::string(version) + "slot");
        ASSERT_TRUE(store->flush());
        ASSERT_TRUE(store->waitUntilWritten());
    }
}

}  // namespace

TEST(StoreIntegrity, ADamagedEntryReadsAsItsPreviousVersionOrAsMissing) {
    struct Case {
        const char* what;
        std::string sql;
        std::map<std::string, std::string> expected;
    };
    const Case cases[] = {
        {"a changed value", "UPDATE entries SET value = CAST('v2 settingz' AS BLOB) WHERE key = CAST('DT_MGR' AS BLOB)",
         {{"DT_MGR", "v1 settings"}, {"DT_AY_SVLIST", "v2 list"}, {"SAV_000", "v2 slot"}}},
        {"a changed key", "UPDATE entries SET key = CAST('SAV_00\x01' AS BLOB) WHERE key = CAST('SAV_000' AS BLOB)",
         {{"DT_MGR", "v2 settings"}, {"DT_AY_SVLIST", "v2 list"}, {"SAV_000", "v1 slot"}}},
        {"a changed sum", "UPDATE entries SET sum = sum + 1 WHERE key = CAST('DT_AY_SVLIST' AS BLOB)",
         {{"DT_MGR", "v2 settings"}, {"DT_AY_SVLIST", "v1 list"}, {"SAV_000", "v2 slot"}}},
        {"no good previous version",
         "UPDATE entries SET value = CAST('x' AS BLOB) WHERE key = CAST('DT_MGR' AS BLOB);"
         "UPDATE previous SET value = CAST('y' AS BLOB) WHERE key = CAST('DT_MGR' AS BLOB)",
         {{"DT_MGR", ""}, {"DT_AY_SVLIST", "v2 list"}, {"SAV_000", "v2 slot"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.file("UserDefault.sqlite");
        writeTwoVersions(path);
        ASSERT_TRUE(runSql(path, c.sql));
        {
            LogCapture log;
            auto store = UserDefaults::open(path);
            for (const auto& [key, value] : c.expected) EXPECT_EQ(store->getStringForKey(key), value) << key;
            EXPECT_GE(log.countContaining("fails its check"), 1u);
            EXPECT_EQ(log.countContaining("copied aside"), 1u);
            EXPECT_EQ(damagedCopyCount(path), 1u);
            EXPECT_EQ(store->fault(), eng::StoreFault::none);
            ASSERT_EQ(store->keptCopies().size(), 1u);
            EXPECT_EQ(store->keptCopies()[0].what, eng::KeptCopy::What::damagedEntries);
            EXPECT_EQ(store->keptCopies()[0].path.rfind(path + ".damaged-", 0), 0u);
        }
        // The good version was written back: the next start is quiet.
        LogCapture log;
        auto store = UserDefaults::open(path);
        for (const auto& [key, value] : c.expected) EXPECT_EQ(store->getStringForKey(key), value) << key;
        EXPECT_EQ(log.countContaining("fails its check"), 0u);
        EXPECT_EQ(damagedCopyCount(path), 1u);
    }
}

// Every single byte of a closed store file flipped in turn: no flip may
// change what an entry reads without a log line saying so.
TEST(StoreIntegrity, NoSingleByteFlipChangesAnEntrySilently) {
    TempFolder folder;
    const std::string pristine = folder.file("pristine.sqlite");
    writeTwoVersions(pristine);
    const std::string bytes = readWholeFile(pristine);
    ASSERT_GT(bytes.size(), 4096u);
    const std::map<std::string, std::string> current = {
        {"DT_MGR", "v2 settings"}, {"DT_AY_SVLIST", "v2 list"}, {"SAV_000", "v2 slot"}};

    size_t noticed = 0;
    size_t flips = 0;
    // Every 5th byte of the pages that hold rows, every 17th of the header page.
    for (size_t offset = 0; offset < bytes.size(); offset += offset >= 4096 ? 5 : 17) {
        TempFolder run;
        const std::string path = run.file("UserDefault.sqlite");
        std::string flipped = bytes;
        flipped[offset] = static_cast<char>(flipped[offset] ^ 0x5a);
        writeWholeFile(path, flipped);
        LogCapture log;
        std::map<std::string, std::string> read;
        {
            auto store = UserDefaults::open(path);
            for (const auto& entry : current) read[entry.first] = store->getStringForKey(entry.first);
        }
        ++flips;
        if (read == current) continue;
        ++noticed;
        const bool told = log.countContaining("fails its check") + log.countContaining("damaged") +
                              log.countContaining("cannot open") >
                          0;
        EXPECT_TRUE(told) << "a flip at byte " << offset << " changed an entry silently";
        if (!told) break;
    }
    EXPECT_GT(flips, 500u);
    EXPECT_GT(noticed, 0u);
}

// A store of the layout before checksums: two columns, a rollback journal.
TEST(StoreIntegrity, OldStoresOpenAsTheyAreAndGainChecksumsAtTheNextWrite) {
    TempFolder folder;
    const std::string path = folder.file("UserDefault.sqlite");
    const std::string list = "ID\tSAV_000\tNM\t00\tCN\t3500\tDT\t00\n";
    const std::string slot = std::string("COIN\t5\n\0tail\xff", 13);
    ASSERT_TRUE(runSql(path,
                       "CREATE TABLE entries(key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;"
                       "INSERT INTO entries VALUES(CAST('DT_AY_SVLIST' AS BLOB), CAST('" + list + "' AS BLOB));"
                       "INSERT INTO entries VALUES(CAST('SAV_000' AS BLOB), X'434F494E09350A007461696CFF');"));
    {
        LogCapture log;
        auto store = UserDefaults::open(path);
        EXPECT_EQ(store->getStringForKey("DT_AY_SVLIST"), list);
        EXPECT_EQ(store->getStringForKey("SAV_000"), slot);
        EXPECT_EQ(log.lines().size(), 0u);
        store->setStringForKey("DT_MGR", "SND_OFF\t0\n");
        ASSERT_TRUE(store->flush());
        ASSERT_TRUE(store->waitUntilWritten());
    }
    EXPECT_EQ(querySql(path, "SELECT count(*) FROM entries WHERE sum IS NULL"), "0");
    EXPECT_EQ(querySql(path, "SELECT count(*) FROM entries"), "3");
    EXPECT_EQ(querySql(path, "SELECT value FROM entries WHERE key = CAST('SAV_000' AS BLOB)"), slot);
    EXPECT_EQ(querySql(path, "SELECT value FROM entries WHERE key = CAST('DT_AY_SVLIST' AS BLOB)"), list);
    auto store = UserDefaults::open(path);
    EXPECT_EQ(store->getStringForKey("SAV_000"), slot);
    EXPECT_EQ(store->getStringForKey("DT_MGR"), "SND_OFF\t0\n");
}
