#include "app/ScreenFactories.h"

#include "gameplay/SceneGameJs.h"
#include "screens/SceneEnding.h"
#include "screens/SceneEtc.h"
#include "screens/SceneHome.h"
#include "screens/SceneStgJs.h"
#include "screens/SceneStgNormal.h"
#include "screens/SceneTitle.h"
#include "widgets/Navigation.h"

void registerScreenFactories() {
    registerScreenFactory(NavScreen::Title, &SceneTitle::createScene);
    registerScreenFactory(NavScreen::Home, &SceneHome::createScene);
    registerScreenFactory(NavScreen::Etc, &SceneEtc::createScene);
    registerScreenFactory(NavScreen::StageSelect, &SceneStgNormal::createScene);
    registerScreenFactory(NavScreen::CardStageList, &SceneStgJs::createScene);
    registerScreenFactory(NavScreen::CardStage, &SceneGameJs::createScene);
    registerScreenFactory(NavScreen::Ending, &SceneEnding::createScene);
}
