// ScenePause: the pause screen laid over a paused gameplay scene (its pause
// button, or the application going to the background during play). The
// music and effect levels as on the settings popup, a back button that
// resumes the game, a retry that starts the current stage afresh and a
// button back to the home screen. Retry and home save nothing.
#pragma once

#include "engine/scene/Scene.h"

namespace eng {
class Label;
}

class ScenePause : public eng::Layer {
public:
    static ScenePause* create();
    bool init() override;

    void initLabel();
    void initButton();
    void updateBgm();
    void updateSound();

    // Resumes the game and closes the screen.
    void menuCallbackBack(eng::Ref* sender);
    void menuCallbackBgmDn(eng::Ref* sender);
    void menuCallbackBgmUp(eng::Ref* sender);
    void menuCallbackSoundDn(eng::Ref* sender);
    void menuCallbackSoundUp(eng::Ref* sender);
    // The current stage again: a new card stage, or the same normal stage.
    void menuCallbackReset(eng::Ref* sender);
    // The home screen, at once.
    void menuCallbackHome(eng::Ref* sender);

    eng::Label* m_pLblBgm = nullptr;
    eng::Label* m_pLblSnd = nullptr;
};
