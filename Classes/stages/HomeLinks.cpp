/*
 * Passes both requests straight on to the target screens' createScene.
 */
#include "stages/HomeLinks.h"

#include "stages/SceneStgJs.h"
#include "ui/SceneTitle.h"

eng::Scene* linkTitleScene() { return SceneTitle::createScene(); }

eng::Scene* linkCardStageList() { return SceneStgJs::createScene(); }
