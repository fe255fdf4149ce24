// Table views: cells laid out from the top, reused while scrolling, and the
// delegate's touch, highlight and unhighlight calls.
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/ui/TableView.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    Size cellSizeForTable(TableView*) override { return Size(300, 100); }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        ++asked;
        cell->removeChildByTag(103);
        if (withButton) {
            auto* item = MenuItem::create([this](Ref*) { heard.push_back("button"); });
            item->setContentSize(Size(40, 40));
            item->setPosition(280, 80);
            Menu* menu = Menu::create(item);
            menu->setTag(103);
            cell->addChild(menu);
        }
        (void)idx;
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { note("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { note("unhighlight", cell); }

    void note(const char* what, TableViewCell* cell) { heard.push_back(what + std::to_string(cell->getIdx())); }

    ssize_t count = 5;
    int made = 0;
    int asked = 0;
    bool withButton = false;
    std::vector<std::string> heard;
};

class TableViewTest : public EngineTest {
protected:
    // A 300 × 250 table at the origin: two and a half rows show.
    TableView* makeTable() {
        TableView* table = TableView::create(&rows_, Size(300, 250));
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        table->setDelegate(&rows_);
        scene()->addChild(table);
        table->reloadData();
        return table;
    }
    EventDispatcher& events() { return *Director::getInstance()->getEventDispatcher(); }
    void tap(float x, float y) {
        events().dispatchTouchBegan(0, Vec2(x, y));
        events().dispatchTouchEnded(0, Vec2(x, y));
    }
    // World y of the top edge of cell idx.
    float cellTop(TableView* table, ssize_t idx) {
        TableViewCell* cell = table->cellAtIndex(idx);
        return cell ? cell->convertToWorldSpace(Vec2(0, 100)).y : -1;
    }

    Rows rows_;
};

TEST_F(TableViewTest, FillsFromTheTopWithOnlyTheCellsThatShow) {
    TableView* table = makeTable();
    EXPECT_EQ(table->getContainer()->getContentSize(), Size(300, 500));
    EXPECT_FLOAT_EQ(cellTop(table, 0), 250.0f);
    EXPECT_FLOAT_EQ(cellTop(table, 1), 150.0f);
    EXPECT_FLOAT_EQ(cellTop(table, 2), 50.0f);
    EXPECT_EQ(table->cellAtIndex(3), nullptr);
    EXPECT_EQ(table->getUsedCellCount(), 3u);
}

TEST_F(TableViewTest, EachRowThatShowsIsBuiltOncePerReload) {
    TableView* table = makeTable();
    EXPECT_EQ(rows_.asked, 3);
    table->reloadData();
    EXPECT_EQ(rows_.asked, 6);
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BottomUp);
    EXPECT_EQ(rows_.asked, 9);
}

TEST_F(TableViewTest, ATableShownWithoutAReloadBuildsItsRowsOnItsFirstFrame) {
    TableView* table = TableView::create(&rows_, Size(300, 250));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    scene()->addChild(table);
    EXPECT_EQ(rows_.asked, 0);
    tick(2);
    EXPECT_EQ(rows_.asked, 3);
    EXPECT_FLOAT_EQ(cellTop(table, 0), 250.0f);
}

TEST_F(TableViewTest, ARowsButtonScrolledOutOfTheViewCannotBeTapped) {
    rows_.withButton = true;
    TableView* table = makeTable();
    table->setPosition(0, 100);  // world y 100 to 350
    table->setContentOffset(Vec2(0, table->minContainerOffset().y + 30));  // row 0's button pokes out at the top
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    tap(280, 370);  // on row 0's button, above the view
    EXPECT_TRUE(rows_.heard.empty());
    table->setContentOffset(Vec2(0, table->minContainerOffset().y));
    tap(280, 330);
    EXPECT_EQ(rows_.heard, (std::vector<std::string>{"button"}));
}

TEST_F(TableViewTest, ShortListsSitAtTheTop) {
    rows_.count = 1;
    TableView* table = makeTable();
    EXPECT_FLOAT_EQ(cellTop(table, 0), 250.0f);
    EXPECT_EQ(table->getUsedCellCount(), 1u);
}

TEST_F(TableViewTest, ScrollingThroughReusesCells) {
    rows_.count = 50;
    TableView* table = makeTable();
    for (float y = table->minContainerOffset().y; y <= 0; y += 37) table->setContentOffset(Vec2(0, y));
    table->setContentOffset(Vec2(0, 0));
    EXPECT_LE(rows_.made, 5);
    EXPECT_NE(table->cellAtIndex(49), nullptr);
    EXPECT_FLOAT_EQ(table->cellAtIndex(49)->convertToWorldSpace(Vec2()).y, 0.0f);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
}

TEST_F(TableViewTest, TapHighlightsThenTouchesTheRow) {
    makeTable();
    tap(100, 120);  // row 1 spans world y 50 to 150
    EXPECT_EQ(rows_.heard, (std::vector<std::string>{"highlight1", "unhighlight1", "touched1"}));
}

TEST_F(TableViewTest, DragUnhighlightsWithoutTouching) {
    rows_.count = 10;
    makeTable();
    events().dispatchTouchBegan(0, Vec2(100, 120));
    for (float y = 125; y <= 200; y += 5) events().dispatchTouchMoved(0, Vec2(100, y));
    events().dispatchTouchEnded(0, Vec2(100, 200));
    EXPECT_EQ(rows_.heard, (std::vector<std::string>{"highlight1", "unhighlight1"}));
}

TEST_F(TableViewTest, AButtonInARowIsNotATapOnTheRow) {
    rows_.withButton = true;
    makeTable();
    tap(280, 230);  // row 0's button: row 0 spans 150 to 250, the button 210 to 250
    EXPECT_EQ(rows_.heard, (std::vector<std::string>{"button"}));
    rows_.heard.clear();
    tap(50, 170);
    EXPECT_EQ(rows_.heard, (std::vector<std::string>{"highlight0", "unhighlight0", "touched0"}));
}

}  // namespace
