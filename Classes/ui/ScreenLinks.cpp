/*
 * Each call builds a new scene; callers pass it to the fade.
 */
#include "ui/ScreenLinks.h"

#include "stages/SceneGameJs.h"
#include "stages/SceneHome.h"

eng::Scene* linkHomeScene() { return SceneHome::createScene(); }

eng::Scene* linkCardStageScene() { return SceneGameJs::createScene(); }
