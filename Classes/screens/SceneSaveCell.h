// SaveListCell: one save-slot row of the save list and of the delete
// confirmation. A transparent colour layer with the slot's frame (and a
// highlight frame shown while the row is pressed), "No. n", and either
// "NO DATA" or the date of the last play and the coins at the last commit.
// On the save list a slot in use also gets a delete button, which leads to
// the delete confirmation for that slot.
#pragma once

#include "engine/scene/Scene.h"

class SaveListCell : public eng::LayerColor {
public:
    static constexpr int kZText = 2;
    static constexpr int kZDeleteButton = 7;

    static SaveListCell* create();
    bool init() override;

    // Builds the row of slot slotIndex (0-4) from the slot list in memory.
    void initView(long slotIndex, bool onDeleteScreen);
    // Shows the highlight frame while pressed; nothing before initView.
    void selected(bool pressed);
    // A text line: 0 at the top (y 160), then 30 points lower per line.
    void showString(int line, const char* text);

    // The delete button: the delete confirmation for this row's slot.
    void menuCallbackDelete(eng::Ref* sender);

    long getSlotIndex() const { return m_lSavIdx; }
    bool isOnDeleteScreen() const { return m_bDel; }

private:
    long m_lSavIdx = 0;
    bool m_bDel = false;
    eng::Node* m_pSelected = nullptr;
};
