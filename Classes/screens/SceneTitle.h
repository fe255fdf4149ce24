// SceneTitle: the title screen. The game's name over the title map with the
// hero stepping in place, and the buttons START (to the save list), SETTING
// (the settings popup laid over the title), SHARE, MORE APPS, and the big
// title text itself, which opens the store's review page. Every button and
// text sits on one button layer, hidden while the settings popup is open.
// The hardware back key works here as on every LayerHardKey screen.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "platform/LayerHardKey.h"

namespace eng {
class TMXTiledMap;
}

class SceneTitle : public LayerHardKey {
public:
    static constexpr int kZMap = 1;
    static constexpr int kZButtonLayer = 2;
    static constexpr int kZHero = 2;
    static constexpr int kZMenu = 7;
    static constexpr int kZPopup = 15;

    // A new scene holding a new title layer.
    static eng::Scene* createScene();
    static SceneTitle* create();

    SceneTitle();
    ~SceneTitle() override;
    bool init() override;

    void initButton();
    void initChara();

    // The title text: the review page.
    void menuCallbackReview(eng::Ref* sender, eng::ControlButton::EventType event);
    void menuCallbackMoreApp(eng::Ref* sender, eng::ControlButton::EventType event);
    void menuCallbackShare(eng::Ref* sender, eng::ControlButton::EventType event);
    // START: the save list.
    void menuCallbackStart(eng::Ref* sender);
    // SETTING: the settings popup over the title.
    void menuCallbackSetting(eng::Ref* sender);

    eng::Layer* getButtonLayer() const { return m_pLayerBtn; }
    eng::TMXTiledMap* getMap() const { return m_pMap; }

private:
    eng::Layer* m_pLayerBtn = nullptr;
    eng::TMXTiledMap* m_pMap = nullptr;
};

// The most recently built title layer. Popups over the title close back to
// it; it is cleared when that title goes, so a late call finds nothing.
extern SceneTitle* g_pSceneTitle;

// Shows the buttons of g_pSceneTitle again and hides the advertising icons:
// the close callback of the popups opened over the title.
void backToSceneTitle();
