// SceneBase: the base of the menu screens that carry the bottom bar with
// HOME, ETC and TITLE (the home screen, the two stage lists, the ETC screen,
// the credits) and of their scrolling content layers. It is a back-key layer,
// so every screen and content layer of this family passes the back key on.
// It also gives the family its backdrop (the title map); the helpers every
// one of these screens needs (the text of the device language, the window
// size and scale, the create-and-initialise factory and the scene wrapper)
// come with it from ScreenParts.
#pragma once

#include "engine/scene/Scene.h"
#include "platform/LayerHardKey.h"
#include "widgets/ScreenParts.h"  // scrText, scrSize, scrScale, createInitialised, ...

class SceneBase : public LayerHardKey {
public:
    bool init() override;

    // The backdrop: "image/title.tmx" at 2 × the screen scale, z-order 1.
    void initMap();
    // The bottom bar: HOME, ETC and TITLE, one third of the width each.
    void initButton();

    void menuCallbackHome(eng::Ref* sender);
    void menuCallbackEtc(eng::Ref* sender);
    void menuCallbackTitle(eng::Ref* sender);
};
