#include "screens/SceneSaveDel.h"

#include "engine/scene/Label.h"
#include "engine/ui/FocusRoles.h"
#include "screens/SceneSaveList.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/LayoutGrid.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"

eng::Scene* SceneSaveDel::createScene() { return createSceneHolding<SceneSaveDel>(); }

SceneSaveDel* SceneSaveDel::create() { return createInitialised<SceneSaveDel>(); }

bool SceneSaveDel::init() {
    if (!eng::Layer::init()) return false;
    initFrame(scrText("セーブデータ 削除", "DATA DELETE"), false, [this](eng::Ref* sender) { menuCallbackBack(sender); });

    const eng::Size size = scrSize();
    const float w = size.width;
    eng::Label* question = scrLabel(scrText("このデータを削除しますか？", "DELETE THIS DATA？"));
    question->setScale(3.0f * scrScale());
    question->setPosition(eng::Vec2(w * 0.5f, size.height * 0.35f));
    addChild(question, kZQuestion);

    const eng::Size answer(w / 4.0f, w / 7.2f);
    const float y = getGlidPos2(w, 7, 2);
    // The safe answer first.
    eng::addFocusRole(createButton(scrText("いいえ", "CANCEL"), eng::Vec2(getGlidPos2(w, 4, 1), y), answer, this,
                                   [this](eng::Ref* sender) { menuCallbackBack(sender); }, kZButton),
                      eng::kFocusFirst);
    createButton(scrText("はい", "OK"), eng::Vec2(getGlidPos2(w, 4, 2), y), answer, this,
                 [this](eng::Ref* sender) { menuCallbackDelete(sender); }, kZButton);
    return true;
}

ssize_t SceneSaveDel::numberOfCellsInTableView(eng::TableView*) { return 1; }

eng::TableViewCell* SceneSaveDel::tableCellAtIndex(eng::TableView* table, ssize_t) {
    return rowCell(table, g_pApp ? g_pApp->m_savIdx : 0, true);
}

void SceneSaveDel::tableCellTouched(eng::TableView*, eng::TableViewCell*) {}

void SceneSaveDel::menuCallbackBack(eng::Ref*) {
    scrFadeTo(SceneSaveList::createScene());
    scrPlayClick();
}

void SceneSaveDel::menuCallbackDelete(eng::Ref*) {
    if (g_pApp) savDelete(g_pApp->m_savIdx);
    scrFadeTo(SceneSaveList::createScene());
    scrPlayClick();
}
