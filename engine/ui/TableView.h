// A vertical list of cells in a scroll view. The data source gives the cell
// size, the number of cells and the cell at an index; only the cells that
// show are in the view, and a cell that scrolls out is kept for reuse
// (dequeueCell). The delegate hears of a cell touched (a tap that did not
// drag and was not taken by a button inside the cell) and of the cell under
// the finger being highlighted and unhighlighted.
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/ui/ScrollView.h"

namespace eng {

class TableView;

class TableViewCell : public Node {
public:
    static TableViewCell* create();
    bool init() override;
    const char* getNodeKind() const override { return "tablecell"; }

    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t idx) { idx_ = idx; }
    // Forgets the index; called when the cell goes to the reuse queue.
    void reset() { idx_ = -1; }

private:
    ssize_t idx_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of cell idx; by default every cell has cellSizeForTable's size.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t /*idx*/) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView*) { return Size(); }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
    void scrollViewDidScroll(ScrollView*) override {}
};

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    bool initWithViewSize(const Size& viewSize, Node* container) override;
    ~TableView() override;
    const char* getNodeKind() const override { return "tableview"; }

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // The table delegate also hears the scroll-view callbacks.
    void setDelegate(TableViewDelegate* delegate);
    using ScrollView::setDelegate;
    TableViewDelegate* getTableDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for everything and shows the list from
    // its first cell; each row that shows is built once. A table shown
    // without a reload does its first one on its first frame.
    void reloadData();
    void update(float dt) override;
    // A cell that scrolled out, ready for reuse, or null.
    TableViewCell* dequeueCell();
    // The cell shown for idx, or null when it is not in the view.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // The rectangle of cell idx in world space (whether it shows or not);
    // empty for an index the table does not have.
    Rect getCellRectInWorld(ssize_t idx) const;
    // The index of the cell at a point of the container, or -1.
    ssize_t indexForContainerPoint(const Vec2& point) const;
    size_t getUsedCellCount() const { return used_.size(); }
    size_t getFreeCellCount() const { return free_.size(); }

protected:
    void onOffsetChanged() override;
    void onTapBegan(const Vec2& worldPoint, bool contentClaimed) override;
    void onTapCancelled() override;
    void onTapEnded(const Vec2& worldPoint) override;

private:
    void updateContentSize();
    void updateVisibleCells();
    void placeCell(ssize_t idx);
    void recycle(TableViewCell* cell);
    // Distance of cell idx's top edge (TopDown) or bottom edge (BottomUp)
    // from the container's start.
    float cellStart(ssize_t idx) const { return starts_[static_cast<size_t>(idx)]; }

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BottomUp;
    std::vector<float> starts_;           // count + 1 entries
    std::vector<TableViewCell*> used_;    // children of the container
    std::vector<TableViewCell*> free_;    // retained
    TableViewCell* touchedCell_ = nullptr;  // in used_
    bool updating_ = false;
    bool loaded_ = false;  // reloadData has run: the cells follow the offset
};

}  // namespace eng
