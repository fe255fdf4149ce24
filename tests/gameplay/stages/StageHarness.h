// Runs the real stages headless for the stage tests: the shared game harness
// with the stage table, the atlas and the sound table loaded, save slot 0
// chosen and an empty scene running, and the Random clock pinned to a value
// the test sets. On top of it: starting a stage through the catalogue, pad
// steps in it, and the result buttons.
#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/SceneGame.h"
#include "rules/StepTable.h"
#include "tests/support/GameHarness.h"

class StageHarness : public GameHarness {
public:
    StageHarness();
    ~StageHarness();

    // The seconds every new Random reseeds from, and the uniform source's seed.
    void pinClock(int64_t seconds);
    void seedUniform(uint32_t seed);

    // changeSceneGame(n) as the stage list does, then frames past the fade.
    // The gameplay scene now running, or null (the ending, a failed set-up).
    SceneGame* start(int n);
    SceneGame* game() const;

    // Holds pad code for the one frame that starts a step, lets go, and runs
    // frames until the step is over. False when no step started.
    bool step(int32_t code) { return playStep(game(), code); }

    // The result buttons on the scene: menu items whose label reads text
    // (CR LF between two lines), in the order they were added.
    std::vector<eng::MenuItem*> buttons() const;
};
