// The declared-key store: which keys it declares, the exact text it stores,
// how it reads stored lines back, erasing, and the shared scratch value of
// undeclared keys.
#include "store/DataMgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// The members are initialized in the order they are declared: the folder gives the path and the
// path opens the store. Destruction runs the other way, so the store is closed before the folder
// is removed.
class DataMgrTest : public ::testing::Test {
protected:
    // Closes the current store before opening the file again, so the result shows what reached the
    // file. Afterwards the fixture's store is null, and a DataMgr built on it must not be used
    // again.
    std::unique_ptr<eng::UserDefaults> reopen() {
        store.reset();
        return eng::UserDefaults::open(path);
    }

    TempFolder folder;
    std::string path = folder.file("UserDefault.sqlite");
    std::unique_ptr<eng::UserDefaults> store = eng::UserDefaults::open(path);
};

}  // namespace

// Invalid keys and repeats are dropped without making init fail. The surviving keys start with
// empty values, and each gives a line of key, tab and line feed.
TEST_F(DataMgrTest, InitDeclaresFirstOccurrenceOfEachValidKeyInOrder) {
    DataMgr mgr(*store);
    EXPECT_TRUE(mgr.init("DT_MGR", {"SND_OFF", "", "LEVEL", "A\tB", "SND_OFF", "\t", "TYPE"}));
    EXPECT_EQ(mgr.keys(), (std::list<std::string>{"SND_OFF", "LEVEL", "TYPE"}));
    EXPECT_EQ(mgr.buildStoredText(), "SND_OFF\t\nLEVEL\t\nTYPE\t\n");
    EXPECT_EQ(mgr.name(), "DT_MGR");
}

TEST_F(DataMgrTest, ChkKeyRefusesEmptyNullAndTab) {
    EXPECT_TRUE(DataMgr::chkKey("COIN"));
    EXPECT_TRUE(DataMgr::chkKey("stg_f_1:C"));
    EXPECT_FALSE(DataMgr::chkKey(""));
    EXPECT_FALSE(DataMgr::chkKey(nullptr));
    EXPECT_FALSE(DataMgr::chkKey("a\tb"));
    EXPECT_FALSE(DataMgr::chkKey("\t"));
}

// The first DataMgr lives in an inner scope so that it is gone before reopen() closes the store it
// refers to. LEVEL is never assigned, yet it gets a line with an empty value.
TEST_F(DataMgrTest, SaveStoresEveryDeclaredKeyAndFlushesToTheFile) {
    {
        DataMgr mgr(*store);
        mgr.init("DT_MGR", {"SND_OFF", "LEVEL"});
        mgr["SND_OFF"] = "0";
        EXPECT_TRUE(mgr.save());
        EXPECT_EQ(store->getStringForKey("DT_MGR"), "SND_OFF\t0\nLEVEL\t\n");
    }
    auto reopened = reopen();
    EXPECT_EQ(reopened->getStringForKey("DT_MGR"), "SND_OFF\t0\nLEVEL\t\n");
    DataMgr mgr(*reopened);
    mgr.init("DT_MGR", {"SND_OFF", "LEVEL"});
    mgr.load();
    EXPECT_EQ(mgr["SND_OFF"], "0");
    EXPECT_EQ(mgr["LEVEL"], "");
}

// The old text is there to show that saving without keys still writes, and replaces the entry with
// empty text.
TEST_F(DataMgrTest, StoreWithoutKeysStoresEmptyText) {
    store->setStringForKey("EMPTY", "old");
    DataMgr mgr(*store);
    mgr.init("EMPTY", {});
    mgr.save();
    EXPECT_EQ(store->getStringForKey("EMPTY"), "");
}

// Presetting the keys to "pre" separates two outcomes: a key whose stored value is empty becomes
// "", and a key without a usable line keeps "pre".
TEST_F(DataMgrTest, LoadAppliesLineRules) {
    struct Case {
        const char* name;
        std::string stored;
        std::string a, b, c;  // values of A, B, C after load (each was "pre" before)
    };
    // A line is split at its first tab, so "A\tx\ty\t" gives A the value "x\ty\t". "B 2" has no
    // tab and "\tno key" has an empty key, so neither line changes anything. Lines apply in order,
    // which is why the last repeat wins.
    const std::vector<Case> cases = {
        {"value keeps later tabs", "A\tx\ty\t\nB\t1\n", "x\ty\t", "1", "pre"},
        {"undeclared and tabless lines skipped", "Z\tz\nB 2\n\tno key\nC\t3\n", "pre", "pre", "3"},
        {"last line without LF applies", "A\t1\nB\t2", "1", "2", "pre"},
        {"last of repeated lines wins", "A\t1\nA\t2\n", "2", "pre", "pre"},
        {"empty value replaces", "A\t\n", "", "pre", "pre"},
        {"CR stays in the value", "A\t1\r\n", "1\r", "pre", "pre"},
        {"missing entry", "", "pre", "pre", "pre"},
        {"blank lines", "\n\n\nB\tb\n\n", "pre", "b", "pre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->setStringForKey("S", c.stored);
        DataMgr mgr(*store);
        mgr.init("S", {"A", "B", "C"});
        // The presets have to come after init, because init empties the values.
        mgr["A"] = mgr["B"] = mgr["C"] = "pre";
        // The stored line for the undeclared Z would overwrite this value if load assigned through
        // the shared scratch entry.
        mgr["Z"] = "scratch";
        EXPECT_TRUE(mgr.load());
        EXPECT_EQ(mgr["A"], c.a);
        EXPECT_EQ(mgr["B"], c.b);
        EXPECT_EQ(mgr["C"], c.c);
        EXPECT_EQ(mgr["Z"], "scratch");  // undeclared: never loaded
    }
}

// Values are written without escaping, so the line feed splits A's value into two stored lines. On
// load "B\tsmuggled" is applied to B first, and then B's own line, written later because B is
// declared after A, sets it back to empty.
TEST_F(DataMgrTest, ValueWithLineFeedIsCutOnLoad) {
    DataMgr mgr(*store);
    mgr.init("S", {"A", "B"});
    mgr["A"] = "first\nB\tsmuggled";
    mgr.save();
    EXPECT_EQ(store->getStringForKey("S"), "A\tfirst\nB\tsmuggled\nB\t\n");

    DataMgr other(*store);
    other.init("S", {"A", "B"});
    other.load();
    EXPECT_EQ(other["A"], "first");
    EXPECT_EQ(other["B"], "");  // the later real line of B wins
}

// del empties the declared values, the scratch value and the stored entry. The keys stay declared,
// which the save at the end shows by writing a line for both.
TEST_F(DataMgrTest, DelEmptiesValuesAndStoredTextButKeepsKeys) {
    DataMgr mgr(*store);
    mgr.init("SAV_002", {"COIN", "LOGINBONUS"});
    mgr["COIN"] = "120";
    mgr["LOGINBONUS"] = "20150321093015";
    mgr["UNDECLARED"] = "scratch";
    mgr.save();

    EXPECT_TRUE(mgr.del());
    EXPECT_EQ(mgr["COIN"], "");
    EXPECT_EQ(mgr["UNDECLARED"], "");
    // The reopened store is a temporary that closes at the end of this statement, so the file can
    // be opened again below. The first DataMgr has lost its store here and is not used further.
    EXPECT_EQ(reopen()->getStringForKey("SAV_002"), "");

    store = eng::UserDefaults::open(path);
    DataMgr again(*store);
    again.init("SAV_002", {"COIN", "LOGINBONUS"});
    again.del();
    // Saving after del writes the key lines again with empty values, so the stored entry is no
    // longer empty text.
    again.save();
    EXPECT_EQ(store->getStringForKey("SAV_002"), "COIN\t\nLOGINBONUS\t\n");
}

// Indexing with an undeclared or null key yields one common value, so what is written under one
// such name is read back under another. It stays apart from the declared values and is left out of
// the saved text.
TEST_F(DataMgrTest, UndeclaredKeysShareOneScratchValueThatIsNeverStored) {
    {
        DataMgr mgr(*store);
        mgr.init("DT_MGR", {"SND_OFF"});
        EXPECT_EQ(mgr["NOPE"], "");
        mgr["stg_x:UL"] = "1";
        EXPECT_EQ(mgr["OTHER"], "1");
        EXPECT_EQ(mgr[nullptr], "1");
        EXPECT_EQ(mgr["SND_OFF"], "");
        mgr["SND_OFF"] = "1";
        mgr.save();
        EXPECT_EQ(store->getStringForKey("DT_MGR"), "SND_OFF\t1\n");

        mgr.init("DT_MGR", {"SND_OFF"});  // rebinding drops the scratch value
        EXPECT_EQ(mgr["OTHER"], "");
    }
    auto reopened = reopen();
    EXPECT_EQ(reopened->getStringForKey("DT_MGR"), "SND_OFF\t1\n");
    EXPECT_EQ(reopened->getStringForKey("stg_x:UL"), "");
}

// Binding to another name neither saves the 999 nor carries it over. Going back to the first name
// gives empty values again until load brings in the saved 50.
TEST_F(DataMgrTest, RebindingDiscardsUnsavedValues) {
    DataMgr mgr(*store);
    mgr.init("SAV_000", {"COIN"});
    mgr["COIN"] = "50";
    mgr.save();
    mgr["COIN"] = "999";
    mgr.init("SAV_001", {"COIN"});
    EXPECT_EQ(mgr["COIN"], "");
    mgr.init("SAV_000", {"COIN"});
    mgr.load();
    EXPECT_EQ(mgr["COIN"], "50");
}
