#include "StageHarness.h"

#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameplay/StageCatalogue.h"
#include "rules/BoardRandom.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"

namespace {

int64_t g_lPinnedSeconds = 0;
int64_t pinnedClock() { return g_lPinnedSeconds; }

GameHarnessSetup stageSetup() {
    GameHarnessSetup setup;
    setup.tag = "stages";
    setup.date = "20240102030405";
    setup.launch = false;
    setup.logLimit = 200000;
    return setup;
}

}  // namespace

StageHarness::StageHarness() : GameHarness(stageSetup()) {
    setRandomClock(&pinnedClock);
    savChoose(0);
    // Something must run for the stage switch to fade from.
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    frames(1);
}

StageHarness::~StageHarness() { setRandomClock(nullptr); }

void StageHarness::pinClock(int64_t seconds) { g_lPinnedSeconds = seconds; }

void StageHarness::seedUniform(uint32_t seed) { eng::seedUniform(seed); }

SceneGame* StageHarness::start(int n) {
    app().m_stgType = 1;
    changeSceneGame(n);
    frames(40);  // the 0.5 s fade
    return game();
}

SceneGame* StageHarness::game() const { return dynamic_cast<SceneGame*>(mainLayer()); }

std::vector<eng::MenuItem*> StageHarness::buttons() const {
    std::vector<eng::MenuItem*> items;
    eng::Node* layer = mainLayer();
    if (!layer) return items;
    // Only the result buttons sit on the stage layer itself; the pad's catch
    // and pause buttons live on the button layer.
    for (eng::Node* child : layer->getChildren()) {
        if (dynamic_cast<eng::Menu*>(child)) {
            std::vector<eng::MenuItem*> inMenu;
            collect(child, inMenu);
            items.insert(items.end(), inMenu.begin(), inMenu.end());
        }
    }
    return items;
}
