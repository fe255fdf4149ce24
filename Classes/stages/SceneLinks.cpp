#include "stages/SceneLinks.h"

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "stages/SceneHome.h"
#include "stages/SceneStgNormal.h"
#include "ui/SceneEnding.h"

namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

eng::Scene* createEndingScene() { return SceneEnding::createScene(); }

eng::Scene* createHomeScene() { return SceneHome::createScene(); }

eng::Scene* createStageSelectScene() { return SceneStgNormal::createScene(); }

void replaceSceneFade(eng::Scene* scene) {
    if (!scene) return;
    eng::Director* director = eng::Director::getInstance();
    if (!director->getRunningScene()) {
        director->runWithScene(scene);
        return;
    }
    director->replaceScene(eng::TransitionFade::create(kFadeTime, scene));
}
