#include "stages/SceneLinks.h"

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "stages/ScenePlaceholder.h"

// Each link builds the real screen once its header is part of the build, and
// until then an empty placeholder named after it.
#if __has_include("ui/SceneEnding.h")
#include "ui/SceneEnding.h"
#define PETA_HAS_SCENE_ENDING 1
#endif
#if __has_include("stages/SceneHome.h")
#include "stages/SceneHome.h"
#define PETA_HAS_SCENE_HOME 1
#endif
#if __has_include("stages/SceneStgNormal.h")
#include "stages/SceneStgNormal.h"
#define PETA_HAS_SCENE_STG_NORMAL 1
#endif

namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

eng::Scene* createEndingScene() {
#ifdef PETA_HAS_SCENE_ENDING
    return SceneEnding::createScene();
#else
    return ScenePlaceholder::createScene("SceneEnding");
#endif
}

eng::Scene* createHomeScene() {
#ifdef PETA_HAS_SCENE_HOME
    return SceneHome::createScene();
#else
    return ScenePlaceholder::createScene("SceneHome");
#endif
}

eng::Scene* createStageSelectScene() {
#ifdef PETA_HAS_SCENE_STG_NORMAL
    return SceneStgNormal::createScene();
#else
    return ScenePlaceholder::createScene("SceneStgNormal");
#endif
}

void replaceSceneFade(eng::Scene* scene) {
    if (!scene) return;
    eng::Director* director = eng::Director::getInstance();
    if (!director->getRunningScene()) {
        director->runWithScene(scene);
        return;
    }
    director->replaceScene(eng::TransitionFade::create(kFadeTime, scene));
}
