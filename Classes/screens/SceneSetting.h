// SceneSetting: the settings popup laid over the title. A dimmed backdrop,
// the music and effect levels drawn as bars of "*" and "-", arrows that
// step them (each step is saved at once by the sound manager), and a back
// button that removes the popup and calls the opener's close callback.
#pragma once

#include <functional>

#include "widgets/VolumePanel.h"

class SceneSetting : public VolumeScreen {
public:
    static SceneSetting* create();

    void initLabel() override;
    void initButton() override;

    void menuCallbackBack(eng::Ref* sender) override;

    // Called once the popup has closed; the title sets backToSceneTitle.
    std::function<void()> m_fnClose;
};
