// SceneSaveBase: what the save list and the delete confirmation share. The
// screen frame (the title map, the heading, the "←" button, the list frame
// and the table of slot rows with its scroll bar), the row cells, and the
// table callbacks that are the same on both: the cell size, highlighting a
// pressed row and keeping the scroll bar in step with the list.
#pragma once

#include <sys/types.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"

class ScrollBar;

class SceneSaveBase : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    // The tag of the row inside a table cell.
    static constexpr int kTagRow = 103;
    static constexpr int kZMap = 1;
    static constexpr int kZFrame = 1;
    static constexpr int kZTable = 7;
    static constexpr int kZButton = 7;
    static constexpr int kZHeading = 11;

    eng::Size cellSizeForTable(eng::TableView* table) override;
    void tableCellHighlight(eng::TableView* table, eng::TableViewCell* cell) override;
    void tableCellUnhighlight(eng::TableView* table, eng::TableViewCell* cell) override;
    void scrollViewDidScroll(eng::ScrollView* view) override;

    eng::TableView* getTable() const { return m_pTable; }
    ScrollBar* getScrollBar() const { return m_pScrollBar; }

protected:
    // Builds the frame; bounce: whether the list springs back past its ends.
    void initFrame(const char* heading, bool bounce, const std::function<void(eng::Ref*)>& fnBack);
    // A table cell (reused when the table has one spare) holding a new row for
    // slot slotIndex.
    eng::TableViewCell* rowCell(eng::TableView* table, long slotIndex, bool onDeleteScreen);

    float m_fCellW = 0.0f;
    float m_fCellH = 0.0f;
    ScrollBar* m_pScrollBar = nullptr;
    eng::TableView* m_pTable = nullptr;
};
