// ScenePause: the pause screen laid over a paused gameplay scene (its pause
// button, or the application going to the background during play). The
// music and effect levels as on the settings popup, a back button that
// resumes the game, a retry that starts the current stage afresh and a
// button back to the home screen. Retry and home save nothing. Where the game
// is played with a keyboard, a line of the keys sits under the buttons and
// the stage's goal under the title.
#pragma once

#include "widgets/VolumePanel.h"

class ScenePause : public VolumeScreen {
public:
    static ScenePause* create();

    void initLabel() override;
    void initButton() override;

    // Resumes the game and closes the screen.
    void menuCallbackBack(eng::Ref* sender) override;
    // The current stage again: a new card stage, or the same normal stage.
    virtual void menuCallbackReset(eng::Ref* sender);
    // The home screen, at once.
    virtual void menuCallbackHome(eng::Ref* sender);

private:
    // One line of the keys, under the buttons, where there is a keyboard.
    void initKeyHint();
    // There too, what the stage asks, under the title: the line the stage
    // showed when it started.
    void initGoalLine();
};
