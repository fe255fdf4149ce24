#include "ui/ScreenLinks.h"

#include "gameplay/SceneGameJs.h"
#include "screens/SceneHome.h"

eng::Scene* linkHomeScene() { return SceneHome::createScene(); }

eng::Scene* linkCardStageScene() { return SceneGameJs::createScene(); }
