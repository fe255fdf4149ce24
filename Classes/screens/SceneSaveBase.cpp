#include "screens/SceneSaveBase.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/ui/FocusRoles.h"
#include "screens/SceneSaveCell.h"
#include "store/GameApp.h"
#include "widgets/NineSprite.h"
#include "widgets/ScreenParts.h"
#include "widgets/ScrollBar.h"
#include "widgets/UiKit.h"

namespace {

SaveListCell* rowOf(eng::TableViewCell* cell) {
    return cell ? dynamic_cast<SaveListCell*>(cell->getChildByTag(SceneSaveBase::kTagRow)) : nullptr;
}

}  // namespace

void SceneSaveBase::initFrame(const char* heading, bool bounce, const std::function<void(eng::Ref*)>& fnBack) {
    const eng::Size size = scrSize();
    const float w = size.width;
    const float h = size.height;

    scrAddTitleMap(this);

    eng::Label* title = scrLabel(heading);
    title->setScale(5.0f * scrScale());
    title->setPosition(eng::Vec2(w * 0.5f, h * 0.85f));
    addChild(title, kZHeading);

    eng::addFocusRole(createButton("←", eng::Vec2(w * 0.1f, h * 3.0f / 4.0f), eng::Size(128, 80), this, fnBack, kZButton),
                      eng::kFocusBack);

    if (NineSprite* frame = NineSprite::createWithSpriteFrameName("etc/menu_frame.png", 50, 50)) {
        frame->setContentSize(eng::Size(w, h * 3.0f / 4.0f - 40.0f));
        frame->setAnchorPoint(eng::Vec2(0, 0));
        frame->setPosition(eng::Vec2(0, 0));
        addChild(frame, kZFrame);
    }

    const float tableW = w / 1.0f - 12.0f;
    m_fCellW = tableW - 12.0f;
    m_fCellH = 200.0f;
    eng::TableView* table = eng::TableView::create(this, eng::Size(tableW, h * 3.0f / 4.0f - 12.0f - 40.0f));
    table->setDirection(eng::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TopDown);
    ScrollBar* bar = ScrollBar::create(table, ScrollBar::kTypeVertical);
    table->setBounceable(bounce);
    table->setPosition(eng::Vec2(6, 6));
    table->setDelegate(this);
    addChild(table, kZTable);
    m_pTable = table;
    table->reloadData();
    m_pScrollBar = bar;
    m_pScrollBar->Refresh();
}

eng::TableViewCell* SceneSaveBase::rowCell(eng::TableView* table, long slotIndex, bool onDeleteScreen) {
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (cell) {
        cell->removeChildByTag(kTagRow);
    } else {
        cell = eng::TableViewCell::create();
    }
    SaveListCell* row = SaveListCell::create();
    row->initView(slotIndex, onDeleteScreen);
    row->setContentSize(eng::Size(m_fCellW, m_fCellH));
    row->setTag(kTagRow);
    cell->addChild(row);
    // The list opens on the slot played last; the row of the delete
    // question only shows which slot goes.
    cell->setFocusRoles(0);
    if (onDeleteScreen) {
        eng::addFocusRole(cell, eng::kFocusSkip);
    } else if (g_pApp && slotIndex == std::max<long>(0, g_pApp->m_savIdx)) {
        eng::addFocusRole(cell, eng::kFocusFirst);
    }
    return cell;
}

eng::Size SceneSaveBase::cellSizeForTable(eng::TableView*) { return eng::Size(m_fCellW, m_fCellH); }

void SceneSaveBase::tableCellHighlight(eng::TableView*, eng::TableViewCell* cell) {
    if (SaveListCell* row = rowOf(cell)) row->selected(true);
}

void SceneSaveBase::tableCellUnhighlight(eng::TableView*, eng::TableViewCell* cell) {
    if (SaveListCell* row = rowOf(cell)) row->selected(false);
}

void SceneSaveBase::scrollViewDidScroll(eng::ScrollView*) {
    if (m_pScrollBar) m_pScrollBar->Refresh();
}
