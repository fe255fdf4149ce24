// SceneSaveList: the save list after the title's START. Five slot rows; a
// tap on a row chooses that slot and goes on to the home screen, the delete
// button of a slot in use asks on the delete confirmation, and "←" goes
// back to the title. The back key does nothing here.
#pragma once

#include "screens/SceneSaveBase.h"

class SceneSaveList : public SceneSaveBase {
public:
    static eng::Scene* createScene();
    static SceneSaveList* create();
    bool init() override;

    ssize_t numberOfCellsInTableView(eng::TableView* table) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, ssize_t idx) override;
    // Chooses the row's slot and goes on to the home screen.
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    // "←": the title.
    void menuCallbackBack(eng::Ref* sender);
};
