#include "stages/HomeLinks.h"

#include "screens/SceneStgJs.h"
#include "screens/SceneTitle.h"

eng::Scene* linkTitleScene() { return SceneTitle::createScene(); }

eng::Scene* linkCardStageList() { return SceneStgJs::createScene(); }
