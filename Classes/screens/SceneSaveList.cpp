#include "screens/SceneSaveList.h"

#include "engine/base/Log.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenParts.h"

eng::Scene* SceneSaveList::createScene() { return createSceneHolding<SceneSaveList>(); }

SceneSaveList* SceneSaveList::create() { return createInitialised<SceneSaveList>(); }

bool SceneSaveList::init() {
    if (!eng::Layer::init()) return false;
    initFrame(scrText("セーブデータ 選択", "DATA SELECT"), true, [this](eng::Ref* sender) { menuCallbackBack(sender); });
    return true;
}

ssize_t SceneSaveList::numberOfCellsInTableView(eng::TableView*) {
    return g_pApp ? static_cast<ssize_t>(g_pApp->m_savList.size()) : 0;
}

eng::TableViewCell* SceneSaveList::tableCellAtIndex(eng::TableView* table, ssize_t idx) {
    eng::debugLog("[%s] line[%zd]", "tableCellAtIndex", idx);
    return rowCell(table, static_cast<long>(idx), false);
}

void SceneSaveList::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    if (!cell) return;
    savChoose(static_cast<int>(cell->getIdx()));
    scrFadeTo(createHomeScene());
    scrPlayClick();
}

void SceneSaveList::menuCallbackBack(eng::Ref*) {
    scrFadeTo(createTitleScene());
    scrPlayClick();
}
