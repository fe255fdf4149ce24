// The ETC screen: a short list of buttons to share the game, open the
// publisher's other apps, rate the game and see the credits, over the menu
// backdrop with the bottom bar. LayerEtc is the list's scrolling content.
#pragma once

#include "screens/StageListParts.h"
#include "widgets/SceneBase.h"

class SceneEtc : public SceneBase, public ListScrollBarDelegate {
public:
    static eng::Scene* createScene();
    static SceneEtc* create();
    bool init() override;
};

class LayerEtc : public SceneBase {
public:
    static LayerEtc* create();
    bool init() override;

    void menuCallbackShare(eng::Ref* sender);
    void menuCallbackMoreApp(eng::Ref* sender);
    void menuCallbackRate(eng::Ref* sender);
    void menuCallbackCredit(eng::Ref* sender);

    eng::Size m_sizeContent;
};
