// SceneStgJs: the card-stage list. It shows the card stages of one colour
// group (the slot's "TP") as icon buttons in a scrolling panel, four group
// tabs and a back button above it, and the slot's coin balance at the top.
// A locked stage carries a padlock and its price badge; the first tap buys
// it when the balance covers the price (the decorations go at once and the
// slot is committed), a tap on a bought stage starts it. Stages never
// cleared carry a yellow badge.
//
// LayerStgJs is the scrolling content that holds the icons; JsIcoInf keeps
// the two decorations of a locked icon so a purchase can take them away.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "screens/StageListParts.h"
#include "widgets/SceneBase.h"

class SceneStgJs : public SceneBase, public ListScrollBarDelegate {
public:
    static eng::Scene* createScene();
    static SceneStgJs* create();
    bool init() override;

    void initLabel();
    // The balance panel at the top right.
    void initCoin();
    // The balance as "%9luG".
    void showCoin();
    void initScroll();
    // Rebuilds the screen for the group now stored under "TP".
    void changeType();

    void menuCallbackBack(eng::Ref* sender);
    void menuCallbackDummy(eng::Ref* sender);
    void menuCallbackStgB(eng::Ref* sender);
    void menuCallbackStgR(eng::Ref* sender);
    void menuCallbackStgY(eng::Ref* sender);
    void menuCallbackStgD(eng::Ref* sender);

    eng::Label* m_pLblCoin = nullptr;

private:
    void initBackButton();
    void initTabs();
    void initFrame();
    void selectType(const char* type);
};

// The padlock and price badge of one locked icon; both null for a stage that
// was already bought when the list was built.
struct JsIcoInf {
    eng::Sprite* pLock = nullptr;
    eng::Sprite* pPrice = nullptr;

    void init() {
        pLock = nullptr;
        pPrice = nullptr;
    }
};

class LayerStgJs : public SceneBase {
public:
    static LayerStgJs* create();
    bool init() override;

    // Builds g_pApp->m_jsList for the current group and one icon per stage.
    void initLayer();
    // A stage icon: buys a locked stage, starts a bought one.
    void menuCallbackStg(eng::Ref* sender);
    // Commits the slot once a stage was bought on this screen.
    void saveInfo();

    SceneStgJs* m_pScene = nullptr;  // the owning screen, set right after creation
    float m_fViewH = 0.0f;           // visible height of the list
    eng::Size m_sizeContent;
    std::vector<JsIcoInf> m_listIcoInf;  // one per stage, in m_jsList order
    bool m_bUnlocked = false;            // a stage was bought on this screen
};

// What the list does on a tap on a bought stage, for any index of the
// current group (the driver starts locked stages this way too): rebuilds
// g_pApp->m_jsList for the group, makes lIndex the current card stage and
// shows it through a fade. False, with nothing changed but the list, when
// lIndex is not a stage of the group.
bool startCardStageOfGroup(int32_t lIndex);
