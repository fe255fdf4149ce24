/*
 * Builds the screen behind each link, so callers need not include the headers of those screens.
 */
#include "stages/SceneLinks.h"

#include "stages/SceneHome.h"
#include "stages/SceneStgNormal.h"
#include "ui/SceneEnding.h"

eng::Scene* createEndingScene() { return SceneEnding::createScene(); }

eng::Scene* createHomeScene() { return SceneHome::createScene(); }

eng::Scene* createStageSelectScene() { return SceneStgNormal::createScene(); }
