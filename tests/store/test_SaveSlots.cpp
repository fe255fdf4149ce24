// The save slots: the stored form of the slot list, loading damaged lists,
// slot-store key names and key list, choosing, committing and deleting
// slots, and the coin helpers. Everything runs on a memory-only store with a
// fixed platform date.
#include "store/SaveSlots.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/store/UserDefaults.h"
#include "platform/AppPlatform.h"
#include "store/GameApp.h"
#include "tests/platform/FakeBridge.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// The order matters: stage numbers count from 1 in this list, so stage 7 is "stg_c_naruto", and
// SetUp fills the stage table from it. The stage keys of a slot store follow the same order.
const char* const kStageIds[] = {"stg_f_1", "stg_f_2",     "stg_f_3", "stg_c_c",    "stg_c_1",
                                 "stg_c_2", "stg_c_naruto", "stg_c_3", "stg_c_4",    "stg_c_5",
                                 "stg_c_maze", "stg_c_toi", "stg_c_manji", "stg_c_trash"};

// The stored form of a slot without a name. ID is written as it is and stays empty, while the
// other three values are hex text, in which an empty value is "00".
const std::string kFreeLine = "ID\t\tNM\t00\tCN\t00\tDT\t00\n";
const std::string kDate = "20150321093015";
// A digit d is the byte 3d in hex, so the fourteen digits give 28 characters and the closing zero
// byte two more.
const std::string kDateHex = "323031353033323130393330313500";  // kDate, then "00"

// The final line feed does not produce an extra empty line, and the returned lines have lost
// theirs. Tests that compare with a full stored line have to add it again.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Accepts what encSs writes: whole pairs of upper-case digits that end in "00". The length is
// tested first, because size() - 2 would wrap around for a shorter text.
bool isStoredHex(const std::string& text) {
    if (text.size() < 2 || text.size() % 2 != 0 || text.compare(text.size() - 2, 2, "00") != 0) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

// Every line is the four pairs ID (verbatim), NM, CN, DT (hex ending in "00").
::testing::AssertionResult isWellFormedSlotList(const std::string& text) {
    // Empty text is accepted as a list without records. It has to be ruled out before back(),
    // which is undefined on an empty string.
    if (!text.empty() && text.back() != '\n') return ::testing::AssertionFailure() << "no final LF";
    for (const std::string& line : splitLines(text)) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (;;) {
            const size_t tab = line.find('\t', start);
            // The piece after the last tab is added before the loop ends, even if it is empty. A
            // line with seven tabs therefore gives eight fields.
            fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        // The count comes first so that the indexes behind it stay inside the vector.
        const bool ok = fields.size() == 8 && fields[0] == "ID" && fields[2] == "NM" && fields[4] == "CN" &&
                        fields[6] == "DT" && isStoredHex(fields[3]) && isStoredHex(fields[5]) &&
                        isStoredHex(fields[7]);
        if (!ok) return ::testing::AssertionFailure() << "bad line: " << line;
    }
    return ::testing::AssertionSuccess();
}

// The slot functions take no application object, so the tests read their effects from the GameApp
// built here: m_savList is the slot list, m_curSav and m_savIdx the current choice, and m_dtSav
// the store of that slot. The application is built on store_ and audio_, so both are declared
// before it and outlive it.
class SaveSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = eng::UserDefaults::open("");
        app_ = std::make_unique<GameApp>(*store_, audio_);
        for (const char* id : kStageIds) app_->m_stageInfo.push_back({nullptr, id});
        // Inserted out of order: the key list must follow the ids' order.
        for (const char* id : {"js_r_01", "js_b_02", "js_b_01"}) app_->m_jsMaster[id].id = id;
        bridge_.date = kDate;
        AppPlatform::setBridge(&bridge_);
    }
    void TearDown() override {
        // The platform was given a pointer to this fixture's bridge, so it is cleared before the
        // bridge is destroyed. The application goes next, while its store and audio player still
        // exist.
        AppPlatform::setBridge(nullptr);
        app_.reset();
    }

    std::string stored(const std::string& key) const { return store_->getStringForKey(key); }
    void store(const std::string& key, const std::string& value) { store_->setStringForKey(key, value); }
    static std::string freeLines(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += kFreeLine;
        return text;
    }

    std::unique_ptr<eng::UserDefaults> store_;
    eng::RecordingAudioPlayer audio_;
    std::unique_ptr<GameApp> app_;
    FakeBridge bridge_;
};

TEST_F(SaveSlotsTest, RecordsAreStoredAsFourPairsWithHexFields) {
    struct Case {
        SavList record;
        std::string line;
    } cases[] = {
        {{"", "", "", ""}, kFreeLine},
        {{"SAV_000", "", "120", kDate}, "ID\tSAV_000\tNM\t00\tCN\t31323000\tDT\t" + kDateHex + "\n"},
        // Tabs and line breaks in a field cannot break the line.
        {{"SAV_000", "a\tb\nc", "7", ""}, "ID\tSAV_000\tNM\t6109620A6300\tCN\t3700\tDT\t00\n"},
    };
    for (const Case& c : cases) {
        app_->m_savList = {c.record};
        dtaySavListSave();
        EXPECT_EQ(stored("DT_AY_SVLIST"), c.line);

        dtaySavListLoad();
        ASSERT_EQ(app_->m_savList.size(), 5u);
        EXPECT_EQ(app_->m_savList[0].ID, c.record.ID);
        EXPECT_EQ(app_->m_savList[0].NM, c.record.NM);
        EXPECT_EQ(app_->m_savList[0].CN, c.record.CN);
        EXPECT_EQ(app_->m_savList[0].DT, c.record.DT);
    }
}

// With nothing stored, the five slots come from filling up the list. Loading alone does not store
// them; the save does.
TEST_F(SaveSlotsTest, FirstStartHasFiveFreeSlotsAndSavesFiveFreeLines) {
    dtaySavListLoad();
    ASSERT_EQ(app_->m_savList.size(), 5u);
    for (const SavList& record : app_->m_savList) EXPECT_TRUE(record.ID.empty());
    dtaySavListSave();
    EXPECT_EQ(stored("DT_AY_SVLIST"), freeLines(5));
}

// Loading has to cope with whatever text is stored. The expected values check what is salvaged,
// and a commit afterwards has to turn the list back into the regular form.
TEST_F(SaveSlotsTest, DamagedListsLoadAndSaveWellFormed) {
    std::string garbage;
    // 37 is odd, so the formula runs through all 256 byte values before repeating. The 600 bytes
    // contain tabs, line feeds and zero bytes, and are the same in every run.
    for (int i = 0; i < 600; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
    // In the first case the missing value of NM shifts the pairs: NM takes "CN" as its value,
    // "3100" becomes a key with the value "DT", and so CN and DT are absent and stay empty. In the
    // third case 31 and 32 decode to "12" before ZZ stops the decoding, and the lone digit of DT
    // gives nothing.
    struct Case {
        const char* what;
        std::string text;
        size_t records;
        std::string id0, cn0, dt0;
    } cases[] = {
        {"odd field count", "ID\tSAV_000\tNM\tCN\t3100\tDT\n", 5, "SAV_000", "", ""},
        {"key without value", "ID\tSAV_000\tCN\n", 5, "SAV_000", "", ""},
        {"undecodable hex keeps what decoded", "ID\tSAV_000\tCN\t3132ZZ3300\tDT\t3\n", 5, "SAV_000", "12", ""},
        {"lower-case hex and no closing 00", "ID\tSAV_000\tCN\t3132\tDT\t6a6b00\n", 5, "SAV_000", "12", "jk"},
        {"pairs in another order", "DT\t3100\tCN\t3200\tID\tSAV_000\n", 5, "SAV_000", "2", "1"},
        {"no LF after the last line", "ID\tSAV_000\tCN\t3500", 5, "SAV_000", "5", ""},
        {"more than five records are kept", freeLines(7), 7, "", "", ""},
        {"lines without a tab give no record", "garbage\n\n\nID\tSAV_000\n", 5, "SAV_000", "", ""},
        {"binary garbage", garbage, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store("DT_AY_SVLIST", c.text);
        dtaySavListLoad();
        ASSERT_GE(app_->m_savList.size(), 5u);
        // A count of 0 marks the garbage case, where the exact result is left open and just the
        // general rules are checked.
        if (c.records != 0) {
            EXPECT_EQ(app_->m_savList.size(), c.records);
            EXPECT_EQ(app_->m_savList[0].ID, c.id0);
            EXPECT_EQ(app_->m_savList[0].CN, c.cn0);
            EXPECT_EQ(app_->m_savList[0].DT, c.dt0);
        }
        // Whatever was read, choosing, committing and saving still work.
        savChoose(0);
        savCommit();
        EXPECT_TRUE(isWellFormedSlotList(stored("DT_AY_SVLIST")));
        // The line count matches the list in memory, so a list of seven records is written back in
        // full and not cut to five.
        EXPECT_EQ(splitLines(stored("DT_AY_SVLIST")).size(), app_->m_savList.size());
    }
}

// Stage numbers run from 1 to 14, and a number outside that range gives an empty name, not a key
// with an empty front part. Card stages pass their id directly, so no range applies to them.
TEST_F(SaveSlotsTest, KeyNamesOfStagesAndCardStages) {
    struct Case {
        int stageNo;
        const char* prefix;
        const char* key;
        std::string name;
    } cases[] = {
        {1, nullptr, "C", "stg_f_1:C"},
        {7, nullptr, "C", "stg_c_naruto:C"},
        {14, nullptr, "C", "stg_c_trash:C"},
        {0, nullptr, "C", ""},
        {15, nullptr, "C", ""},
        {-1, nullptr, "C", ""},
        {0, "js_b_01", "UL", "js_b_01:UL"},
        {0, "js_b_01", "CC", "js_b_01:CC"},
    };
    for (const Case& c : cases) {
        // The argument type picks the overload: a case with a prefix tests the text version, the
        // others the numbered one.
        const std::string name = c.prefix ? savGetKeyStr(c.prefix, c.key) : savGetKeyStr(c.stageNo, c.key);
        EXPECT_EQ(name, c.name) << c.stageNo << " " << (c.prefix ? c.prefix : "");
    }
}

// Stages keep the order of the stage table, while card stages come in the order of their ids, with
// two keys apiece. That makes 2 + 14 + 1 + 6 + 1 = 24 keys, and the lines of a stored slot follow
// this order.
TEST_F(SaveSlotsTest, SlotKeyListOrder) {
    std::list<std::string> expected = {"COIN", "LOGINBONUS"};
    for (const char* id : kStageIds) expected.push_back(std::string(id) + ":C");
    expected.push_back("ALLCLEA");
    for (const char* id : {"js_b_01", "js_b_02", "js_r_01"}) {
        expected.push_back(std::string(id) + ":UL");
        expected.push_back(std::string(id) + ":CC");
    }
    expected.push_back("ALLCLEA_JS");
    EXPECT_EQ(savKeyList(), expected);
}

// Choosing a free slot gives it a name made from its index and the platform's date, and saves the
// list at once. The slot's own store is bound but stays unwritten until something saves it.
TEST_F(SaveSlotsTest, ChoosingAFreeSlotNamesAndDatesItInTheListOnly) {
    dtaySavListLoad();
    savChoose(2);
    EXPECT_EQ(stored("DT_AY_SVLIST"), freeLines(2) + "ID\tSAV_002\tNM\t00\tCN\t00\tDT\t" + kDateHex + "\n" +
                                          freeLines(2));
    EXPECT_EQ(stored("SAV_002"), "");
    EXPECT_EQ(app_->m_savIdx, 2);
    // The current slot is the list element itself, not a copy, so changes made through m_curSav
    // show up in the list.
    EXPECT_EQ(app_->m_curSav, &app_->m_savList[2]);
    EXPECT_EQ(app_->m_dtSav.name(), "SAV_002");
    EXPECT_EQ(app_->m_dtSav.keys(), savKeyList());
    EXPECT_EQ(app_->m_dtSav["COIN"], "");
}

// 5 is the first index past the five slots, so it tests the upper edge, and -1 the lower one. The
// first round already puts slot 0 in use, so the later rounds also cover falling back to a used
// slot.
TEST_F(SaveSlotsTest, AnIndexOutsideTheSlotsChoosesSlotZero) {
    for (int k : {5, 7, -1}) {
        dtaySavListLoad();
        savChoose(k);
        EXPECT_EQ(app_->m_savIdx, 0) << k;
        EXPECT_EQ(app_->m_dtSav.name(), "SAV_000") << k;
    }
}

TEST_F(SaveSlotsTest, TheCurrentSlotFollowsTheListWhenItReloads) {
    dtaySavListLoad();
    savChoose(2);
    // A longer stored list makes the reload build its records in new memory.
    store("DT_AY_SVLIST", freeLines(2) + "ID\tSAV_002\tNM\t00\tCN\t00\tDT\t" + kDateHex + "\n" + freeLines(5));
    dtaySavListLoad();
    ASSERT_EQ(app_->m_savList.size(), 8u);
    EXPECT_EQ(app_->m_curSav, &app_->m_savList[2]);
    app_->m_dtSav["COIN"] = "7";
    savCommit();
    EXPECT_EQ(app_->m_savList[2].CN, "7");
    EXPECT_EQ(splitLines(stored("DT_AY_SVLIST"))[2], "ID\tSAV_002\tNM\t00\tCN\t3700\tDT\t" + kDateHex);
}

// "js_gone" is not among the card stages of the application, so its line matches no declared key
// and is skipped on load. The next save writes the declared keys and thereby removes it from the
// stored text.
TEST_F(SaveSlotsTest, ChoosingASlotInUseLoadsOnlyListedKeys) {
    const std::string list = kFreeLine + "ID\tSAV_001\tNM\t00\tCN\t31323000\tDT\t" + kDateHex + "\n";
    store("DT_AY_SVLIST", list);
    store("SAV_001", "COIN\t120\nstg_f_1:C\t2\njs_gone:UL\t1\njs_b_01:UL\t1\n");
    // Two lines are stored but five slots exist in memory. The comparison of the stored list below
    // also shows that the added free slots are not written back by loading or choosing.
    dtaySavListLoad();
    savChoose(1);
    EXPECT_EQ(app_->m_dtSav["COIN"], "120");
    EXPECT_EQ(app_->m_dtSav["stg_f_1:C"], "2");
    EXPECT_EQ(app_->m_dtSav["js_b_01:UL"], "1");
    EXPECT_EQ(stored("DT_AY_SVLIST"), list);  // choosing a slot in use writes nothing

    app_->m_dtSav.save();
    EXPECT_EQ(stored("SAV_001").find("js_gone"), std::string::npos);
    // rfind with position 0 tests whether the text starts with this piece, so the order of the
    // first keys is checked too.
    EXPECT_EQ(stored("SAV_001").rfind("COIN\t120\nLOGINBONUS\t\nstg_f_1:C\t2\n", 0), 0u);
}

// The date differs between choosing and committing, so the final list shows that the commit takes
// a new date and does not keep the one from the choice.
TEST_F(SaveSlotsTest, CommitCopiesCoinsAndDateThenSavesListAndStore) {
    dtaySavListLoad();
    bridge_.date = "20150101000000";
    savChoose(1);
    bridge_.date = kDate;
    app_->m_dtSav["COIN"] = "120";
    app_->m_dtSav["stg_c_2:C"] = "1";
    savCommit();

    // Slot 1 is the second line of the list. The expected text has no line feed because splitLines
    // removes it.
    EXPECT_EQ(splitLines(stored("DT_AY_SVLIST"))[1], "ID\tSAV_001\tNM\t00\tCN\t31323000\tDT\t" + kDateHex);
    std::string slotText = "COIN\t120\nLOGINBONUS\t\n";
    // The ids are compared as strings, since comparing two char pointers would compare addresses.
    // One of the fourteen stage lines carries a value.
    for (const char* id : kStageIds) slotText += std::string(id) + ":C\t" + (id == std::string("stg_c_2") ? "1" : "") + "\n";
    slotText += "ALLCLEA\t\njs_b_01:UL\t\njs_b_01:CC\t\njs_b_02:UL\t\njs_b_02:CC\t\njs_r_01:UL\t\njs_r_01:CC\t\n";
    slotText += "ALLCLEA_JS\t\n";
    EXPECT_EQ(stored("SAV_001"), slotText);

    // A platform without a date keeps the last one.
    bridge_.hasDate = false;
    // The changed coin count proves that the commit below took effect although the date stayed the
    // same.
    app_->m_dtSav["COIN"] = "121";
    savCommit();
    EXPECT_EQ(app_->m_savList[1].CN, "121");
    EXPECT_EQ(app_->m_savList[1].DT, kDate);
}

// There are two ways to have no current slot: none was chosen yet, or the current one was deleted.
// In both cases a commit must leave the stored list and the slot stores as they are.
TEST_F(SaveSlotsTest, CommitWithoutACurrentSlotWritesNothing) {
    LogCapture log;
    dtaySavListLoad();
    savCommit();
    EXPECT_EQ(stored("DT_AY_SVLIST"), "");
    // The skipped commit is reported once. This is checked before the second half, which causes
    // another skipped commit.
    EXPECT_EQ(log.countContaining("savCommit"), 1u);

    savChoose(3);
    savDelete(3);
    const std::string list = stored("DT_AY_SVLIST");
    // Were the deleted slot still current, this commit would write its record and store back and
    // undo the deletion.
    savCommit();
    EXPECT_EQ(stored("DT_AY_SVLIST"), list);
    EXPECT_EQ(stored("SAV_003"), "");
}

// Two slots get different coins and the second one stays current, so deleting the first also tests
// a slot that is not the current one.
TEST_F(SaveSlotsTest, DeletingErasesOnlyThatSlot) {
    dtaySavListLoad();
    savChoose(1);
    app_->m_dtSav["COIN"] = "40";
    savCommit();
    savChoose(3);
    app_->m_dtSav["COIN"] = "300";
    savCommit();
    const std::string slot3 = stored("SAV_003");
    // This is a copy of the record, not a reference, so a change made by the deletion would be
    // noticed in the comparison below.
    const SavList record3 = app_->m_savList[3];

    savDelete(1);
    EXPECT_EQ(stored("SAV_001"), "");
    EXPECT_EQ(stored("SAV_003"), slot3);
    EXPECT_TRUE(app_->m_savList[1].ID.empty());
    EXPECT_TRUE(app_->m_savList[1].CN.empty());
    EXPECT_EQ(app_->m_savList[3].ID, record3.ID);
    EXPECT_EQ(app_->m_savList[3].CN, record3.CN);
    EXPECT_EQ(splitLines(stored("DT_AY_SVLIST"))[1] + "\n", kFreeLine);

    // A free slot: only the list is written again.
    store("DT_AY_SVLIST", "");
    // The stored list was emptied just before, so the five lines can come from this call alone.
    savDelete(4);
    EXPECT_EQ(splitLines(stored("DT_AY_SVLIST")).size(), 5u);
    EXPECT_EQ(stored("SAV_004"), "");

    // The name is reused with an empty store.
    savChoose(1);
    EXPECT_EQ(app_->m_savList[1].ID, "SAV_001");
    // The name depends on the index, so a later choice gets the old name back. The deletion must
    // have emptied that store, or the 40 coins would reappear in the new slot.
    EXPECT_EQ(app_->m_dtSav["COIN"], "");
}

// The save list shows every stored record, so with seven of them the player
// can confirm deleting row No. 6; that record is the one erased.
TEST_F(SaveSlotsTest, DeletingTheSixthRecordErasesThatRecord) {
    std::string list;
    for (int k = 0; k < 7; ++k) {
        list += "ID\t" + savSlotName(k) + "\tNM\t00\tCN\t" + encSs(std::to_string(k * 11)) + "\tDT\t" + kDateHex + "\n";
        store(savSlotName(k), "COIN\t" + std::to_string(k * 11) + "\n");
    }
    store("DT_AY_SVLIST", list);
    dtaySavListLoad();
    ASSERT_EQ(app_->m_savList.size(), 7u);

    savDelete(5);
    EXPECT_EQ(stored("SAV_005"), "");
    EXPECT_EQ(stored("SAV_000"), "COIN\t0\n");
    EXPECT_TRUE(app_->m_savList[5].ID.empty());
    EXPECT_EQ(app_->m_savList[0].ID, "SAV_000");
    EXPECT_EQ(app_->m_savList[6].ID, "SAV_006");
    EXPECT_EQ(splitLines(stored("DT_AY_SVLIST"))[5] + "\n", kFreeLine);

    // An index past the list erases nothing.
    const std::string before = stored("DT_AY_SVLIST");
    savDelete(7);
    savDelete(-1);
    EXPECT_EQ(stored("DT_AY_SVLIST"), before);
    EXPECT_EQ(stored("SAV_000"), "COIN\t0\n");
}

// An ID names the entry a slot commits to. Only "SAV_" and three digits
// may; any other reads as a free slot, and the entry it named stays as it is.
TEST_F(SaveSlotsTest, OnlySlotNamesAreTakenAsSlotIds) {
    const std::string settings = "SND_OFF\t0\nSND_VOL\t5\n";
    // Another slot's name too: deleting row 1 would erase slot 0's store,
    // and playing it would play into slot 0.
    const char* const bad[] = {"DT_MGR",       "SAV_01",  "SAV_0001", "SAV_00x", "sav_001",
                               "DT_AY_SVLIST", "SAV_-01", "SAV_000",  "SAV_002", "SAV_101"};
    for (const char* id : bad) {
        SCOPED_TRACE(id);
        const std::string named = std::string(id) == "DT_MGR" ? settings : "kept\n";
        store("DT_MGR", settings);
        store(id, named);
        store("DT_AY_SVLIST", kFreeLine + "ID\t" + id + "\tNM\t00\tCN\t3900\tDT\t" + kDateHex + "\n");
        LogCapture log;
        dtaySavListLoad();
        EXPECT_EQ(log.countContaining("not its slot name"), 1u);
        EXPECT_TRUE(app_->m_savList[1].ID.empty());
        EXPECT_TRUE(app_->m_savList[1].CN.empty());

        savChoose(1);
        app_->m_dtSav["COIN"] = "9";
        savCommit();
        EXPECT_EQ(app_->m_savList[1].ID, "SAV_001");
        EXPECT_EQ(stored("DT_MGR"), settings);
        savDelete(1);
        if (std::string(id) != "DT_AY_SVLIST") {
            EXPECT_EQ(stored(id), named);
        }
        store("SAV_001", "");
    }
}

TEST(SaveSlotCoins, ArithmeticSaturatesAndNeverWraps) {
    auto store = eng::UserDefaults::open("");
    DataMgr slot(*store);
    slot.init("SAV_000", {"COIN"});
    struct Case {
        std::string before;
        char op;  // '+' add, '-' spend
        uint32_t amount;
        bool result;
        std::string after;
    } cases[] = {
        {"", '+', 1, true, "1"},
        {"120", '+', 50, true, "170"},
        {"abc", '+', 5, true, "5"},
        {"4294967290", '+', 10, true, "4294967295"},
        {"4294967295", '+', 1, true, "4294967295"},
        {"99999999999", '+', 1, true, "4294967295"},
        {"150", '-', 100, true, "50"},
        {"100", '-', 100, true, "0"},
        {"50", '-', 100, false, "50"},
        {"", '-', 50, false, ""},
        {"4294967295", '-', 300, true, "4294966995"},
        {"3000000000", '-', 50, true, "2999999950"},
        // A negative balance buys nothing, however it is written.
        {"-5", '-', 50, false, "-5"},
        {"-5", '-', 0, false, "-5"},
        {" -1", '-', 1, false, " -1"},
        {"-4294967295", '-', 1, false, "-4294967295"},
    };
    for (const Case& c : cases) {
        slot["COIN"] = c.before;
        bool result = true;
        if (c.op == '+') {
            savAddCoin(slot, c.amount);
        } else {
            result = savSpendCoin(slot, c.amount);
        }
        EXPECT_EQ(result, c.result) << c.before << c.op << c.amount;
        EXPECT_EQ(slot["COIN"], c.after) << c.before << c.op << c.amount;
    }
}

// The text is converted to a number and back before it is shown, so "007" appears as "7" and
// missing or unreadable text as "0".
TEST(SaveSlotCoins, StoredCoinTextShowsAsAnUnsignedNumber) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "0"}, {decSs("00"), "0"}, {"120", "120"}, {"007", "7"}, {"4294967295", "4294967295"},
        {"x1", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(savCoinText(c.first), c.second) << c.first;
}

}  // namespace
