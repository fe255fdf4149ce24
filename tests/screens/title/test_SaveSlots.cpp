// The save list and the delete confirmation: the five rows as the slot list
// holds them (free and used slots, coins and dates, damaged fields), choosing
// a slot by tapping its row, and asking before a slot is erased.
#include <gtest/gtest.h>

#include "ScreenHarness.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "screens/SceneSaveCell.h"
#include "screens/SceneSaveDel.h"
#include "screens/SceneSaveList.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"

namespace {

const char* const kClick = "sound/strike1.m4a";
const char* const kNoData = "                NO DATA                 ";
const char* const kDeleteText = "\x08×";

// Puts a record into the slot list and stores the list, so the screens read
// it back the way a later run would.
void storeSlot(ScreenHarness& h, int k, const std::string& cn, const std::string& dt) {
    SavList& record = h.app().m_savList[static_cast<size_t>(k)];
    record.ID = savSlotName(k);
    record.CN = cn;
    record.DT = dt;
    dtaySavListSave();
    dtaySavListLoad();
}

SceneSaveBase* showList(ScreenHarness& h) {
    h.show(SceneSaveList::createScene());
    return dynamic_cast<SceneSaveBase*>(h.mainLayer());
}

// The row shown for idx, scrolling the list to the other end when the row
// is out of the view.
SaveListCell* rowAt(SceneSaveBase* screen, long idx) {
    eng::TableView* table = screen->getTable();
    if (!table->cellAtIndex(idx)) {
        const bool atTop = table->getContentOffset() == table->minContainerOffset();
        table->setContentOffset(atTop ? table->maxContainerOffset() : table->minContainerOffset());
    }
    eng::TableViewCell* cell = table->cellAtIndex(idx);
    return cell ? dynamic_cast<SaveListCell*>(cell->getChildByTag(SceneSaveBase::kTagRow)) : nullptr;
}

// The row's text lines, top to bottom (the delete button's text is not one).
std::vector<std::string> rowLines(const SaveListCell* row) {
    std::vector<std::string> lines;
    for (const eng::Node* child : row->getChildren()) {
        if (auto* label = dynamic_cast<const eng::Label*>(child)) lines.push_back(label->getString());
    }
    return lines;
}

}  // namespace

TEST(SaveList, RowsShowEachSlotAsTheListHoldsIt) {
    struct Case {
        const char* lang;
        const char* cn;  // "" is what a stored "00" decodes to
        const char* dt;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"en", "120", "20150321093015", {"No. 2", " LAST PLAY:2015/03/21 09:30:15", "　　　COIN:      120G"}},
        {"en", "", "20150321093015", {"No. 2", " LAST PLAY:2015/03/21 09:30:15", "　　　COIN:        0G"}},
        {"en", "abc", "2015032", {"No. 2", " LAST PLAY:2015/03/2 ::", "　　　COIN:        0G"}},
        {"en", "4294967295", "", {"No. 2", " LAST PLAY:// ::", "　　　COIN:4294967295G"}},
        {"ja", "120", "20150321093015", {"No. 2", "最終プレイ:2015/03/21 09:30:15", "　　コイン:      120G"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " CN=" + c.cn + " DT=" + c.dt);
        ScreenHarness h(c.lang);
        storeSlot(h, 1, c.cn, c.dt);
        SceneSaveBase* screen = showList(h);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTable()), 5);
        SaveListCell* used = rowAt(screen, 1);
        ASSERT_NE(used, nullptr);
        EXPECT_EQ(rowLines(used), c.lines);
        EXPECT_NE(ScreenHarness::findButton(used, kDeleteText), nullptr);
        for (long k : {0L, 4L}) {
            SaveListCell* free = rowAt(screen, k);
            ASSERT_NE(free, nullptr) << k;
            EXPECT_EQ(rowLines(free), (std::vector<std::string>{"No. " + std::to_string(k + 1), kNoData}));
            EXPECT_EQ(ScreenHarness::findButton(free, kDeleteText), nullptr);
        }
    }
}

TEST(SaveList, TappingARowChoosesTheSlotAndGoesHome) {
    ScreenHarness h;
    savChoose(1);  // slot 1 in use with 120 coins stored
    h.app().m_dtSav["COIN"] = "120";
    savCommit();
    h.app().m_dtSav["COIN"] = "999";  // not saved: choosing again must reload

    struct Case {
        int row;
        const char* coin;
    };
    for (const Case& c : {Case{1, "120"}, Case{2, ""}}) {
        SCOPED_TRACE(c.row);
        SceneSaveBase* screen = showList(h);
        ASSERT_NE(screen, nullptr);
        const size_t clicks = h.played(kClick);
        h.tapNode(rowAt(screen, c.row));
        EXPECT_EQ(h.played(kClick), clicks + 1);
        h.passFade();
        EXPECT_EQ(h.screenName(), "SceneHome");
        EXPECT_EQ(h.app().m_savIdx, c.row);
        EXPECT_EQ(h.app().m_dtSav.name(), savSlotName(c.row));
        EXPECT_EQ(h.app().m_dtSav["COIN"], c.coin);
        EXPECT_NE(h.stored("DT_AY_SVLIST").find(savSlotName(c.row)), std::string::npos);
    }
    // Choosing does not write a new slot's store; the home screen's first
    // login bonus is what writes it first, with the day's date.
    const std::string slot2 = h.stored("SAV_002");
    EXPECT_EQ(slot2.rfind("COIN\t\nLOGINBONUS\t" + std::string(ScreenHarness::kDate) + "\n", 0), 0u) << slot2;
}

TEST(SaveList, EachRowIsBuiltOnceAndDeleteButtonsOutsideTheViewAreNotReached) {
    ScreenHarness h;
    for (int k = 0; k < 5; ++k) storeSlot(h, k, "55", "20150321093015");
    SceneSaveBase* screen = showList(h);
    ASSERT_NE(screen, nullptr);
    // The view shows rows 0 to 3 when the screen is made.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(h.log().countContaining("[tableCellAtIndex] line[" + std::to_string(i) + "]"), i < 4 ? 1u : 0u)
            << i;
    }
    // At the bottom of the list, row 1's delete button lies above the view,
    // on the bare frame at (586, 760).
    eng::TableView* table = screen->getTable();
    table->setContentOffset(table->maxContainerOffset());
    ASSERT_NE(table->cellAtIndex(1), nullptr);
    h.tapAt(586, 760);
    h.passFade();
    EXPECT_EQ(h.screenName(), "SceneSaveList");
    EXPECT_EQ(h.log().countContaining("[menuCallbackDelete]"), 0u);
}

TEST(SaveList, BackGoesToTheTitle) {
    ScreenHarness h;
    SceneSaveBase* screen = showList(h);
    ASSERT_NE(screen, nullptr);
    h.tapNode(ScreenHarness::findButton(screen, "←"));
    h.passFade();
    EXPECT_EQ(h.screenName(), "SceneTitle");
    EXPECT_EQ(h.played(kClick), 1u);
}

TEST(SaveDelete, TheDeleteButtonAsksAboutThatSlotOnly) {
    ScreenHarness h;
    storeSlot(h, 3, "50", "20150321093015");
    h.app().m_savIdx = 0;
    SceneSaveBase* list = showList(h);
    ASSERT_NE(list, nullptr);
    SaveListCell* row = rowAt(list, 3);
    ASSERT_NE(row, nullptr);
    h.tapNode(ScreenHarness::findButton(row, kDeleteText));
    EXPECT_EQ(h.log().countContaining("[menuCallbackDelete]"), 1u);
    h.passFade();
    ASSERT_EQ(h.screenName(), "SceneSaveDel") << "the button is not a tap on the row";
    EXPECT_EQ(h.app().m_savIdx, 3);
    EXPECT_EQ(h.app().m_dtSav.name(), "") << "no slot was chosen";

    auto* confirm = dynamic_cast<SceneSaveBase*>(h.mainLayer());
    EXPECT_EQ(confirm->numberOfCellsInTableView(confirm->getTable()), 1);
    SaveListCell* shown = rowAt(confirm, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(rowLines(shown),
              (std::vector<std::string>{"No. 4", " LAST PLAY:2015/03/21 09:30:15", "　　　COIN:       50G"}));
    EXPECT_EQ(ScreenHarness::findButton(shown, kDeleteText), nullptr);
    EXPECT_TRUE(ScreenHarness::hasLabel(confirm, "DELETE THIS DATA？"));
    h.tapNode(shown);  // nothing to choose here
    h.passFade();
    EXPECT_EQ(h.screenName(), "SceneSaveDel");
}

TEST(SaveDelete, OkErasesTheSlotAndCancelKeepsIt) {
    struct Case {
        const char* button;
        bool erased;
    };
    for (const Case& c : {Case{"OK", true}, Case{"CANCEL", false}, Case{"←", false}}) {
        SCOPED_TRACE(c.button);
        ScreenHarness h;
        savChoose(1);
        h.app().m_dtSav["COIN"] = "70";
        savCommit();
        storeSlot(h, 3, "50", "20150321093015");
        const std::string kept = h.stored("SAV_001");
        ASSERT_FALSE(kept.empty());

        h.app().m_savIdx = 1;
        h.show(SceneSaveDel::createScene());
        h.tapNode(ScreenHarness::findButton(h.mainLayer(), c.button));
        EXPECT_EQ(h.played(kClick), 1u);
        h.passFade();
        ASSERT_EQ(h.screenName(), "SceneSaveList");

        EXPECT_EQ(h.app().m_savList[1].ID.empty(), c.erased);
        EXPECT_EQ(h.stored("SAV_001"), c.erased ? "" : kept);
        EXPECT_EQ(h.stored("DT_AY_SVLIST").find("SAV_001") == std::string::npos, c.erased);
        EXPECT_EQ(h.app().m_savList[3].ID, "SAV_003");
        auto* list = dynamic_cast<SceneSaveBase*>(h.mainLayer());
        const std::vector<std::string> lines = rowLines(rowAt(list, 1));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1] == kNoData, c.erased);
    }
}
