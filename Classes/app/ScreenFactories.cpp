#include "widgets/Navigation.h"

#include "gameplay/SceneGameJs.h"
#include "screens/SceneEnding.h"
#include "screens/SceneEtc.h"
#include "screens/SceneHome.h"
#include "screens/SceneStgJs.h"
#include "screens/SceneStgNormal.h"
#include "screens/SceneTitle.h"

eng::Scene* createTitleScene() { return SceneTitle::createScene(); }
eng::Scene* createHomeScene() { return SceneHome::createScene(); }
eng::Scene* createEtcScene() { return SceneEtc::createScene(); }
eng::Scene* createStageSelectScene() { return SceneStgNormal::createScene(); }
eng::Scene* createCardStageListScene() { return SceneStgJs::createScene(); }
eng::Scene* createCardStageScene() { return SceneGameJs::createScene(); }
eng::Scene* createEndingScene() { return SceneEnding::createScene(); }
