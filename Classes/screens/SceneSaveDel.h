// SceneSaveDel: the delete confirmation. It shows the slot marked for
// deletion (GameApp::m_savIdx) as one row without its delete button and
// asks: OK erases the slot, CANCEL and "←" leave it; both go back to the
// save list. The back key does nothing here.
#pragma once

#include "screens/SceneSaveBase.h"

class SceneSaveDel : public SceneSaveBase {
public:
    static constexpr int kZQuestion = 11;

    static eng::Scene* createScene();
    static SceneSaveDel* create();
    bool init() override;

    ssize_t numberOfCellsInTableView(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, ssize_t idx) override;
    // The row cannot be chosen here.
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    // "←" and CANCEL: the save list, the slot kept.
    void menuCallbackBack(eng::Ref* sender);
    // OK: the slot erased, then the save list.
    void menuCallbackDelete(eng::Ref* sender);
};
