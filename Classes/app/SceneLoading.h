// The loading screen: the picture "Default@2x.png" in the middle of the
// screen for three seconds, then the title through a half-second fade.
#pragma once

#include "engine/scene/Scene.h"
#include "platform/LayerHardKey.h"

class SceneLoading : public LayerHardKey {
public:
    static eng::Scene* createScene();
    static SceneLoading* create();
    bool init() override;
    void updateStart(float dt);
};
