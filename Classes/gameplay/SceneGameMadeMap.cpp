#include "gameplay/SceneGameMadeMap.h"

#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Scene.h"
#include "gameplay/ScenePause.h"
#include "gameplay/StageSetup.h"
#include "widgets/ScreenParts.h"

namespace {

// The pause screen of a made stage: RETRY plays the map again, and the way
// home ends the program, since there is no home to go to.
class ScenePauseMadeMap : public ScenePause {
public:
    static ScenePauseMadeMap* create(const std::string& path) {
        auto* screen = createInitialised<ScenePauseMadeMap>();
        if (screen) screen->m_ssPath = path;
        return screen;
    }
    void menuCallbackReset(eng::Ref*) override {
        SceneGameMadeMap::playAgain(m_ssPath);
        scrPlayClick();
    }
    void menuCallbackHome(eng::Ref*) override {
        scrPlayClick();
        SceneGameMadeMap::endProgram();
    }

private:
    std::string m_ssPath;
};

}  // namespace

eng::Scene* SceneGameMadeMap::createScene(const std::string& path) {
    eng::Scene* scene = eng::Scene::create();
    if (SceneGameMadeMap* stage = create(path)) scene->addChild(stage);
    return scene;
}

SceneGameMadeMap* SceneGameMadeMap::create(const std::string& path) {
    auto* stage = new SceneGameMadeMap();
    if (!stage->initFromMap(path)) {
        stage->release();
        return nullptr;
    }
    stage->autorelease();
    return stage;
}

bool SceneGameMadeMap::initFromMap(const std::string& path) {
    m_load = loadMadeMap(path);
    if (!m_load.ok()) {
        eng::debugLog("%s: %d: %s", __func__, __LINE__, describeMadeMapErrors(path, m_load).c_str());
        return false;
    }
    m_def = m_load.makeDef();
    return initStageScene(*this, m_def);
}

bool SceneGameMadeMap::isClear() { return !isGameStatus(kStatusLost) && isStageClear(m_def, getBoardState()); }

void SceneGameMadeMap::eventComplete() {}

void SceneGameMadeMap::buttonCallbackHome(eng::Ref*) { endProgram(); }
void SceneGameMadeMap::buttonCallbackSelect(eng::Ref*) { endProgram(); }
void SceneGameMadeMap::buttonCallbackNext(eng::Ref*) { endProgram(); }

void SceneGameMadeMap::buttonCallbackRetry(eng::Ref*) {
    playAgain(m_load.ssMapFile);
    scrPlayClick();
}

void SceneGameMadeMap::endProgram() {
    eng::debugLog("%s: %d: the made stage is over", __func__, __LINE__);
    eng::showMessageBox("Quit", "command");
}

void SceneGameMadeMap::playAgain(const std::string& path) { scrFadeTo(createScene(path)); }

eng::Node* SceneGameMadeMap::createPauseScreen() { return ScenePauseMadeMap::create(m_load.ssMapFile); }
