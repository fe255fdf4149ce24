#include "engine/ui/TableView.h"

#include <algorithm>

namespace eng {

// --- TableViewCell --------------------------------------------------------------

TableViewCell* TableViewCell::create() {
    auto* cell = makeAutoreleased<TableViewCell>();
    cell->init();
    return cell;
}

bool TableViewCell::init() {
    setAnchorPoint(Vec2(0, 0));
    return true;
}

// --- TableView ------------------------------------------------------------------

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    auto* table = makeAutoreleased<TableView>();
    // Must be set before the init call, which already asks the data source for sizes and cells.
    table->dataSource_ = dataSource;
    table->initWithViewSize(viewSize, nullptr);
    return table;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    ScrollView::initWithViewSize(viewSize, container);
    setDirection(Direction::Vertical);
    // The cells come with the first reloadData (or the first frame without
    // one), so that setting the table up builds no row twice.
    updateContentSize();
    return true;
}

TableView::~TableView() {
    // Each queued cell carries the reference that recycle took.
    for (TableViewCell* cell : free_) cell->release();
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    if (loaded_) {
        reloadData();
    } else {
        updateContentSize();
    }
}

void TableView::update(float dt) {
    if (!loaded_) reloadData();
    ScrollView::update(dt);
}

void TableView::reloadData() {
    RefPtr<TableView> hold(this);
    loaded_ = true;
    onTapCancelled();
    while (!used_.empty()) recycle(used_.back());
    updateContentSize();
    updateVisibleCells();
}

// Null when nothing is queued, in which case the caller has to make a new cell.
TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    TableViewCell* cell = free_.back();
    free_.pop_back();
    cell->autorelease();  // the queue's reference goes to whoever adopts it
    return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    for (TableViewCell* cell : used_) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

// Gives -1 outside the rows. With heights 50, 80 and 60, starts_ is 0, 50, 130, 190; a distance of
// 60 finds 130 at position 2, so the row is 1. A distance of exactly 50 is also row 1, as a border
// belongs to the later row.
ssize_t TableView::indexForContainerPoint(const Vec2& point) const {
    if (starts_.size() < 2 || !getContainer()) return -1;
    const float height = getContainer()->getContentSize().height;
    const float d = fillOrder_ == VerticalFillOrder::TopDown ? height - point.y : point.y;
    if (d < 0 || d >= starts_.back()) return -1;
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), d);
    return static_cast<ssize_t>(it - starts_.begin()) - 1;
}

void TableView::updateContentSize() {
    // Holds one entry more than there are rows, so that row i spans starts_[i] to starts_[i + 1]
    // and the last entry is the total height.
    starts_.assign(1, 0.0f);
    const ssize_t count = dataSource_ ? std::max<ssize_t>(0, dataSource_->numberOfCellsInTableView(this)) : 0;
    for (ssize_t i = 0; i < count; ++i) {
        starts_.push_back(starts_.back() + dataSource_->tableCellSizeForIndex(this, i).height);
    }
    Node* container = getContainer();
    if (!container) return;
    container->setContentSize(Size(getViewSize().width, starts_.back()));
    // Show the first cell: at the top when filling from the top.
    const float y = fillOrder_ == VerticalFillOrder::TopDown ? minContainerOffset().y : 0.0f;
    updating_ = true;  // the cells follow below, once
    setContentOffset(Vec2(0, y), false);
    updating_ = false;
}

void TableView::onOffsetChanged() { updateVisibleCells(); }

void TableView::updateVisibleCells() {
    Node* container = getContainer();
    if (updating_ || !loaded_ || !dataSource_ || !container) return;
    updating_ = true;
    RefPtr<TableView> hold(this);
    const ssize_t count = static_cast<ssize_t>(starts_.size()) - 1;
    const float height = container->getContentSize().height;
    const float scale = container->getScaleY() != 0.0f ? container->getScaleY() : 1.0f;
    const float lo = -getContentOffset().y / scale;
    const float hi = lo + getViewSize().height / scale;
    const float from = fillOrder_ == VerticalFillOrder::TopDown ? height - hi : lo;
    const float to = fillOrder_ == VerticalFillOrder::TopDown ? height - lo : hi;
    auto visible = [&](ssize_t i) { return i < count && starts_[i + 1] > from && starts_[i] < to; };

    std::vector<TableViewCell*> gone;
    for (TableViewCell* cell : used_) {
        if (!visible(cell->getIdx())) gone.push_back(cell);
    }
    for (TableViewCell* cell : gone) recycle(cell);
    for (ssize_t i = 0; i < count; ++i) {
        if (visible(i) && !cellAtIndex(i)) placeCell(i);
    }
    updating_ = false;
}

Rect TableView::getCellRectInWorld(ssize_t idx) const {
    if (idx < 0 || static_cast<size_t>(idx) + 1 >= starts_.size()) return Rect();
    const Node* container = getContainer();
    const float height = container->getContentSize().height;
    const float cellHeight = starts_[idx + 1] - starts_[idx];
    const float y = fillOrder_ == VerticalFillOrder::TopDown ? height - starts_[idx] - cellHeight : starts_[idx];
    const Vec2 bottomLeft = container->convertToWorldSpace(Vec2(0, y));
    const Vec2 topRight = container->convertToWorldSpace(Vec2(container->getContentSize().width, y + cellHeight));
    return Rect(bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y);
}

void TableView::placeCell(ssize_t idx) {
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    // The row stays empty, and the data source is asked again on the next update while the row is
    // in view.
    if (!cell) return;
    Node* container = getContainer();
    const float height = container->getContentSize().height;
    const float cellHeight = starts_[idx + 1] - starts_[idx];
    // Positions count from the bottom: with heights 50, 80 and 60, row 1 filled from the top sits
    // at 190 - 50 - 80 = 60.
    const float y = fillOrder_ == VerticalFillOrder::TopDown ? height - starts_[idx] - cellHeight : starts_[idx];
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2(0, 0));
    cell->setPosition(Vec2(0, y));
    if (cell->getParent() != container) {
        // The old parent may hold the last reference, so the cell is kept alive while it changes
        // parents.
        RefPtr<TableViewCell> hold(cell);
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        container->addChild(cell);
    }
    if (std::find(used_.begin(), used_.end(), cell) == used_.end()) used_.push_back(cell);
}

// The delegate hears of it while the cell still has its index and parent. The retain must come
// before the removal, which could otherwise destroy the cell.
void TableView::recycle(TableViewCell* cell) {
    if (cell == touchedCell_) onTapCancelled();
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    used_.erase(std::remove(used_.begin(), used_.end(), cell), used_.end());
    cell->retain();
    free_.push_back(cell);
    cell->reset();
    if (cell->getParent()) cell->removeFromParentAndCleanup(true);
}

void TableView::onTapBegan(const Vec2& worldPoint, bool contentClaimed) {
    touchedCell_ = nullptr;
    if (contentClaimed || !getContainer()) return;  // a button in the cell took the touch
    TableViewCell* cell = cellAtIndex(indexForContainerPoint(getContainer()->convertToNodeSpace(worldPoint)));
    if (!cell) return;
    touchedCell_ = cell;
    if (tableDelegate_) tableDelegate_->tableCellHighlight(this, cell);
}

void TableView::onTapCancelled() {
    TableViewCell* cell = touchedCell_;
    // Cleared before the delegate is called, so a repeated cancel does not unhighlight twice.
    touchedCell_ = nullptr;
    if (cell && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
}

void TableView::onTapEnded(const Vec2& worldPoint) {
    TableViewCell* cell = touchedCell_;
    // Cleared first, so a handler that calls reloadData does not cause a second unhighlight.
    touchedCell_ = nullptr;
    if (!cell || !tableDelegate_) return;
    RefPtr<TableViewCell> hold(cell);
    tableDelegate_->tableCellUnhighlight(this, cell);
    // Sideways movement never starts a drag, so the finger can come up outside the view; that does
    // not count as a touch on the cell.
    if (isTouchInside(worldPoint)) tableDelegate_->tableCellTouched(this, cell);
}

}  // namespace eng
