// SceneSetting: the settings popup laid over the title. A dimmed backdrop,
// the music and effect levels drawn as bars of "*" and "-", arrows that
// step them (each step is saved at once by the sound manager), and a back
// button that removes the popup and calls the opener's close callback.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"

namespace eng {
class Label;
}

class SceneSetting : public eng::Layer {
public:
    static SceneSetting* create();
    bool init() override;

    void initLabel();
    void initButton();
    // Redraw the bars from the sound manager's shown levels.
    void updateBgm();
    void updateSound();

    void menuCallbackBack(eng::Ref* sender);
    void menuCallbackBgmDn(eng::Ref* sender);
    void menuCallbackBgmUp(eng::Ref* sender);
    void menuCallbackSoundDn(eng::Ref* sender);
    void menuCallbackSoundUp(eng::Ref* sender);

    // Called once the popup has closed; the title sets backToSceneTitle.
    std::function<void()> m_fnClose;
    eng::Label* m_pLblBgm = nullptr;
    eng::Label* m_pLblSnd = nullptr;
};
