// StageCatalogue: the normal stages (kStageCount) in play order, each a stage id (the
// prefix of its slot-store keys) and the start function that builds its
// scene, and changeSceneGame, the one switch through which every normal
// stage is entered. A stage number past the catalogue leads to the ending.
#pragma once

#include <vector>

#include "rules/StageDefs.h"
#include "store/StageInfo.h"

namespace eng {
class Scene;
}

// The catalogue in play order; entry n - 1 is stage n.
extern const _StageInfo g_aryStageCatalogue[kStageCount];

// Empties table and fills it with the catalogue in order (the application
// object's stage table at start-up).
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
