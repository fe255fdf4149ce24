// SceneBase: the base of the menu screens that carry the bottom bar with
// HOME, ETC and TITLE (the home screen, the two stage lists, the ETC screen,
// the credits) and of their scrolling content layers. It is a back-key layer,
// so every screen and content layer of this family passes the back key on.
// It also gives the family its backdrop (the title map) and a few helpers
// every one of these screens needs: the create-and-initialise factory, the
// scene wrapper and the text of the device language.
#pragma once

#include "engine/scene/Scene.h"
#include "platform/LayerHardKey.h"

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

// Allocates a T, runs its init() and hands it to the reference counting;
// null when init() fails.
template <class T>
T* createInitialised() {
    T* layer = new T();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// A new scene whose first child is a new T (T::create()).
template <class T>
eng::Scene* createSceneHolding() {
    eng::Scene* scene = eng::Scene::create();
    if (T* layer = T::create()) scene->addChild(layer);
    return scene;
}

// ja when the device language is Japanese, en otherwise.
const char* textOfLanguage(const char* ja, const char* en);

// Replaces the running scene through the half-second fade through black that
// every screen change uses.
void changeSceneFade(eng::Scene* scene);

// The menu screens' window size and screen scale.
eng::Size menuWinSize();
float menuScale();
