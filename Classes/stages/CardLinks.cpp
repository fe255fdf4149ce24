/*
 * Forwards to each screen's createScene, so callers need neither class's header.
 */
#include "stages/CardLinks.h"

#include "stages/SceneHome.h"
#include "ui/SceneEnding.h"

eng::Scene* linkCardHomeScene() { return SceneHome::createScene(); }

eng::Scene* linkCardEndingScene() { return SceneEnding::createScene(); }
