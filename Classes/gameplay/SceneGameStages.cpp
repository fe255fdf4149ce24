#include "gameplay/SceneGameStages.h"

#include "engine/scene/Scene.h"
#include "gameplay/StageSetup.h"

namespace {

// Builds and sets up a stage; null when the set-up failed.
template <class Stage>
Stage* createStage() {
    auto* stage = new Stage();
    if (!stage->init()) {
        stage->release();
        return nullptr;
    }
    stage->autorelease();
    return stage;
}

template <class Stage>
eng::Scene* createStageScene() {
    eng::Scene* scene = eng::Scene::create();
    if (Stage* stage = createStage<Stage>()) scene->addChild(stage);
    return scene;
}

}  // namespace

eng::Scene* SceneGameFirst1::createScene() { return createStageScene<SceneGameFirst1>(); }
SceneGameFirst1* SceneGameFirst1::create() { return createStage<SceneGameFirst1>(); }
bool SceneGameFirst1::init() { return initStageScene(*this, 1); }

eng::Scene* SceneGameFirst2::createScene() { return createStageScene<SceneGameFirst2>(); }
SceneGameFirst2* SceneGameFirst2::create() { return createStage<SceneGameFirst2>(); }
bool SceneGameFirst2::init() { return initStageScene(*this, 2); }

eng::Scene* SceneGameFirst3::createScene() { return createStageScene<SceneGameFirst3>(); }
SceneGameFirst3* SceneGameFirst3::create() { return createStage<SceneGameFirst3>(); }
bool SceneGameFirst3::init() { return initStageScene(*this, 3); }

eng::Scene* SceneGameCristalC::createScene() { return createStageScene<SceneGameCristalC>(); }
SceneGameCristalC* SceneGameCristalC::create() { return createStage<SceneGameCristalC>(); }
bool SceneGameCristalC::init() { return initStageScene(*this, 4); }

eng::Scene* SceneGameCristal1::createScene() { return createStageScene<SceneGameCristal1>(); }
SceneGameCristal1* SceneGameCristal1::create() { return createStage<SceneGameCristal1>(); }
bool SceneGameCristal1::init() { return initStageScene(*this, 5); }

eng::Scene* SceneGameCristal2::createScene() { return createStageScene<SceneGameCristal2>(); }
SceneGameCristal2* SceneGameCristal2::create() { return createStage<SceneGameCristal2>(); }
bool SceneGameCristal2::init() { return initStageScene(*this, 6); }

eng::Scene* SceneGameCristalNaruto::createScene() { return createStageScene<SceneGameCristalNaruto>(); }
SceneGameCristalNaruto* SceneGameCristalNaruto::create() { return createStage<SceneGameCristalNaruto>(); }
bool SceneGameCristalNaruto::init() { return initStageScene(*this, 7); }

eng::Scene* SceneGameCristal3::createScene() { return createStageScene<SceneGameCristal3>(); }
SceneGameCristal3* SceneGameCristal3::create() { return createStage<SceneGameCristal3>(); }
bool SceneGameCristal3::init() { return initStageScene(*this, 8); }

eng::Scene* SceneGameCristal4::createScene() { return createStageScene<SceneGameCristal4>(); }
SceneGameCristal4* SceneGameCristal4::create() { return createStage<SceneGameCristal4>(); }
bool SceneGameCristal4::init() { return initStageScene(*this, 9); }

eng::Scene* SceneGameCristal5::createScene() { return createStageScene<SceneGameCristal5>(); }
SceneGameCristal5* SceneGameCristal5::create() { return createStage<SceneGameCristal5>(); }
bool SceneGameCristal5::init() { return initStageScene(*this, 10); }

eng::Scene* SceneGameCristalMaze::createScene() { return createStageScene<SceneGameCristalMaze>(); }
SceneGameCristalMaze* SceneGameCristalMaze::create() { return createStage<SceneGameCristalMaze>(); }
bool SceneGameCristalMaze::init() { return initStageScene(*this, 11); }

eng::Scene* SceneGameCristalToi::createScene() { return createStageScene<SceneGameCristalToi>(); }
SceneGameCristalToi* SceneGameCristalToi::create() { return createStage<SceneGameCristalToi>(); }
bool SceneGameCristalToi::init() { return initStageScene(*this, 12); }
bool SceneGameCristalToi::isClear() { return !isGameStatus(kStatusLost) && isStageSceneClear(*this, 12); }

eng::Scene* SceneGameCristalManji::createScene() { return createStageScene<SceneGameCristalManji>(); }
SceneGameCristalManji* SceneGameCristalManji::create() { return createStage<SceneGameCristalManji>(); }
bool SceneGameCristalManji::init() { return initStageScene(*this, 13); }
bool SceneGameCristalManji::isClear() { return !isGameStatus(kStatusLost) && isStageSceneClear(*this, 13); }

eng::Scene* SceneGameCristalTrash::createScene() { return createStageScene<SceneGameCristalTrash>(); }
SceneGameCristalTrash* SceneGameCristalTrash::create() { return createStage<SceneGameCristalTrash>(); }
bool SceneGameCristalTrash::init() { return initStageScene(*this, 14); }
bool SceneGameCristalTrash::isClear() { return !isGameStatus(kStatusLost) && isStageSceneClear(*this, 14); }
