// The credits screen: the heading, the credit lines (Credits.h) in a
// scrolling panel with its scroll bar, a back button to the ETC screen and
// the bottom bar. LayerCredit is the list's scrolling content.
#pragma once

#include "screens/StageListParts.h"
#include "widgets/SceneBase.h"

class SceneCredit : public SceneBase, public ListScrollBarDelegate {
public:
    static eng::Scene* createScene();
    static SceneCredit* create();
    bool init() override;

    void menuCallbackBack(eng::Ref* sender);
};

class LayerCredit : public SceneBase {
public:
    static LayerCredit* create();
    bool init() override;

    eng::Size m_sizeContent;
    float m_fViewH = 0.0f;  // visible height of the list, set by the screen
};
