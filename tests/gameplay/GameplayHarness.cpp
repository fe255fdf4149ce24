#include "GameplayHarness.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "store/GameApp.h"
#include "widgets/Chara.h"

namespace {

GameHarnessSetup gameplaySetup() {
    GameHarnessSetup setup;
    setup.tag = "gameplay";
    setup.launch = false;
    // Tile queries log a line each; keep the newest lines only.
    setup.logLimit = 100000;
    return setup;
}

bool boardMoving(const SceneGame& game) {
    for (eng::Node* child : game.m_pLayerBoard->getChildren()) {
        if (child == game.m_pYB) continue;
        if (child->getNumberOfRunningActions() > 0) return true;
    }
    // The hero always walks in place (one action); more means it is moving.
    return game.m_pYB->getNumberOfRunningActions() > 1;
}

}  // namespace

GameplayHarness::GameplayHarness() : GameHarness(gameplaySetup()) { app().m_dtSav.init("SAV_000", {"COIN"}); }

SceneGameDev* GameplayHarness::start(const DevStageSetup& setup) {
    SceneGameDev* game = nullptr;
    eng::Scene* scene = SceneGameDev::createScene(setup, &game);
    if (!scene) return nullptr;
    eng::Director* director = eng::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    m_pGame = game;
    frames(1);
    return game;
}

void GameplayHarness::settle(double limit) {
    // The default of 5 s gives 300 frames. Reaching the limit is not reported; the caller's own
    // checks have to notice a board still moving.
    const int maxFrames = static_cast<int>(limit * 60.0);
    for (int i = 0; i < maxFrames && boardMoving(*m_pGame); ++i) frames(1);
}
