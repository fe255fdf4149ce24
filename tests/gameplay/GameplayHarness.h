// Runs a development stage headless for the gameplay tests: the shared game
// harness with the atlas, the sound table and a slot store loaded, no launch.
// On top of it: starting a development stage, playing one pad step, and
// letting the board come to rest.
#pragma once

#include <cstdint>

#include "DevStage.h"
#include "tests/support/GameHarness.h"

class GameplayHarness : public GameHarness {
public:
    GameplayHarness();

    // Builds the stage and makes it the running scene (the old one goes).
    SceneGameDev* start(const DevStageSetup& setup);
    SceneGameDev* game() const { return m_pGame; }

    // Holds pad code for the one frame that starts a step, lets go, and runs
    // frames until the step is over. False when no step started.
    bool step(int32_t code) { return playStep(m_pGame, code); }
    // Runs frames until nothing on the board moves any more: no step, no
    // object move, no fall or spin, no flying coin (at most `limit` seconds).
    void settle(double limit = 5.0);

private:
    SceneGameDev* m_pGame = nullptr;
};
