#include "stages/CardLinks.h"

#include "screens/SceneHome.h"
#include "screens/SceneEnding.h"

eng::Scene* linkCardHomeScene() { return SceneHome::createScene(); }

eng::Scene* linkCardEndingScene() { return SceneEnding::createScene(); }
