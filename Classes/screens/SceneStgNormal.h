// The normal stage list: the fourteen stages of the catalogue as numbered
// buttons, four to a row, in a vertically scrolling panel. Stage n opens
// when it was cleared before, when stage n − 1 was cleared, or when it is
// stage 1; a closed stage shows a padlock and only clicks. An open stage
// never cleared carries a yellow "new" badge. Tapping an open stage starts
// it; the back button returns to the home screen.
//
// LayerStgNormal is the scrolling content that holds the stage buttons.
#pragma once

#include <cstdint>

#include "screens/StageListParts.h"
#include "widgets/SceneBase.h"

// What a stage button shows, from the clear counts of the stage before it
// (1 for stage 1) and of the stage itself. Any count other than 0 is a
// clear, as the stage's own set-up reads it (a replay starts elsewhere), so
// the list never calls a stage new that the stage plays as a replay.
enum class StgNormalState { Locked, New, Cleared };
StgNormalState stgNormalState(int32_t prevClearCount, int32_t clearCount);

class SceneStgNormal : public SceneBase, public ListScrollBarDelegate {
public:
    static eng::Scene* createScene();
    static SceneStgNormal* create();
    bool init() override;

    void initLabel();
    void initScroll();

    void menuCallbackBack(eng::Ref* sender);
    // The tap guards above and below the list: nothing happens.
    void menuCallbackDummy(eng::Ref* sender);
};

class LayerStgNormal : public SceneBase {
public:
    static LayerStgNormal* create();
    bool init() override;

    void initLayer();

    // Starts the stage whose number is the pressed button's tag.
    void menuCallbackStg(eng::Ref* sender);
    void menuCallbackStgLock(eng::Ref* sender);

    float m_fViewH = 0.0f;  // visible height of the list, set by the screen
    eng::Size m_sizeContent;
};
