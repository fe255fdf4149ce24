// StageSetup: the set-up sequence every normal stage runs, driven by its
// entry of the stage data (StageDefs.h): read the clear count, load the map
// and build the common scene, place the hero and its facing, the rocks (and
// the rubble of the Trash stage), the goal and the pedestals, then scatter
// the coins. Once a stage has been cleared, its replay rules choose the
// hero's and the rocks' cells at random, so a cleared puzzle is not simply
// repeated.
#pragma once

#include <cstdint>

class SceneGame;
struct StageDef;

// Sets up game as normal stage lNo. False only when the common scene set-up
// fails (nothing is placed then) or lNo is no stage.
bool initStageScene(SceneGame& game, int32_t lNo);
// The same for any stage data (a stage made in the map editor).
bool initStageScene(SceneGame& game, const StageDef& def);

// Stage lNo's own clear test on the scene's board as it stands.
bool isStageSceneClear(const SceneGame& game, int32_t lNo);
