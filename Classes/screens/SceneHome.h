// The home screen: where the player lands after choosing a save slot and
// where every "home" button leads. It shows the slot's coin total, the hero
// walking in place and two large buttons, NORMAL STAGE (the normal stage
// list) and the card-stage button (the card-stage list once every normal
// stage is cleared, otherwise a sliding message saying so). On arrival it
// grants the daily login bonus (LoginBonus.h): a sliding message and a coin
// that jumps onto the counter.
//
// LayerHome is the scrolling content that holds the hero and the buttons.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "screens/StageListParts.h"
#include "widgets/SceneBase.h"

class SceneHome : public SceneBase, public ListScrollBarDelegate {
public:
    static eng::Scene* createScene();
    static SceneHome* create();
    bool init() override;

    void initCoin();
    // The counter shows "COIN" of the slot store as "%9luG".
    void updateCoin();
    void initScroll();
    void loginBonus();
    // Credits 50 coins a day, commits the slot and slides the message in.
    void loginBonusEffect1(unsigned long days);
    // The coin that flies from the message onto the counter.
    void loginBonusEffect2(unsigned long days);

    // Slides a message across the screen; ignored while one is running.
    void showMsg(const std::string& message);

    eng::Label* m_pLblCoin = nullptr;
    eng::Vec2 m_posCoin;
    eng::Label* m_pLblMsg = nullptr;
};

class LayerHome : public SceneBase {
public:
    static LayerHome* create();
    bool init() override;

    void initLayer();
    void initAppName(int& row);
    void initChara(int& row);

    void menuCallbackStgNormal(eng::Ref* sender);
    void menuCallbackStgJS(eng::Ref* sender);

    SceneHome* m_pScene = nullptr;  // the owning screen, set right after creation
    float m_fViewH = 0.0f;          // visible height of the list
    eng::Size m_sizeContent;

private:
    // Centre height of row `row` of the content.
    float rowY(int row) const;
    void addEmptyRowLabel(int row);
};
