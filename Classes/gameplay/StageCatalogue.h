// StageCatalogue: the scene that plays each normal stage (kStageCount), in
// play order, and changeSceneGame, the one switch through which every normal
// stage is entered. A stage number past the catalogue leads to the ending.
// Everything else about a stage (its id, the prefix of its slot-store keys,
// its map and its set-up) is its one entry in rules/StageDefs.cpp; the stage
// table pairs the two.
#pragma once

#include <vector>

#include "rules/StageDefs.h"
#include "store/StageInfo.h"

namespace eng {
class Scene;
}

// The start functions in play order; entry n - 1 starts stage n.
using StageStart = eng::Scene* (*)();
extern StageStart const g_aryStageStart[kStageCount];

// Empties table and fills it in play order, each start function with the id
// of its stage's data (the application object's stage table at start-up).
void fillStageTable(std::vector<_StageInfo>& table);

// The start functions: each returns a new scene holding its stage.
eng::Scene* startStgFirst1();
eng::Scene* startStgFirst2();
eng::Scene* startStgFirst3();
eng::Scene* startStgCristalC();
eng::Scene* startStgCristal1();
eng::Scene* startStgCristal2();
eng::Scene* startStgCristalNaruto();
eng::Scene* startStgCristal3();
eng::Scene* startStgCristal4();
eng::Scene* startStgCristal5();
eng::Scene* startStgCristalMaze();
eng::Scene* startStgCristalToi();
eng::Scene* startStgCristalManji();
eng::Scene* startStgCristalTrash();

// Makes stage n the current stage and shows it through a 0.5 s fade. Any n
// outside 1 .. 14 counts one more pass into the ending ("ALLCLEA" raised and
// the slot store saved, no commit), makes stage 1 current and shows the ending.
void changeSceneGame(int n);
