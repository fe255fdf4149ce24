#include "stages/SceneLinks.h"

#include "screens/SceneHome.h"
#include "screens/SceneStgNormal.h"
#include "screens/SceneEnding.h"

eng::Scene* createEndingScene() { return SceneEnding::createScene(); }

eng::Scene* createHomeScene() { return SceneHome::createScene(); }

eng::Scene* createStageSelectScene() { return SceneStgNormal::createScene(); }
