#include "app/GameShell.h"

#include "app/SceneLoading.h"
#include "app/ScreenFactories.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameplay/SceneGame.h"
#include "gameplay/StageCatalogue.h"
#include "platform/AppPlatform.h"
#include "store/JsMaster.h"
#include "store/SaveSlots.h"

GameShell::GameShell(eng::UserDefaults& userDefaults, eng::AudioPlayer& audio)
    : GameApp(userDefaults, audio) {
    m_fnSavClock = &AppPlatform::getDateTime;
    registerScreenFactories();
}

GameShell::~GameShell() = default;

bool GameShell::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    director->setDesignResolutionSize(640, 960, eng::ResolutionPolicy::ShowAll);

    const eng::Size visible = director->getVisibleSize();
    m_lWinW = static_cast<int32_t>(visible.width);
    m_lDesignW = 640;
    m_fScale = static_cast<float>(m_lWinW) / static_cast<float>(m_lDesignW);
    director->setContentScaleFactor(1.0f / m_fScale);

    // The sound table reads the volumes from the settings, so this order.
    datInit();
    imgInit();
    sndLoad();

    director->runWithScene(SceneLoading::createScene());
    return true;
}

void GameShell::applicationDidEnterBackground() {
    eng::debugLog("%s: %d: ", __func__, __LINE__);
    eng::Director* director = eng::Director::getInstance();
    director->stopAnimation();
    director->pause();
    // A game in play stays on its pause screen until the player leaves it.
    if (m_pSceneGame && m_pSceneGame->isGameStatus(1)) m_pSceneGame->pauseGame();
}

void GameShell::applicationWillEnterForeground() {
    eng::debugLog("%s: %d: ", __func__, __LINE__);
    eng::Director* director = eng::Director::getInstance();
    director->resume();
    director->startAnimation();
}

void GameShell::datInit() {
    const std::list<std::string> keys = {"SND_OFF", "SND_VOL", "BGM_OFF", "BGM_VOL",
                                         "LEVEL",   "LEVEL_PLAY", "TYPE", "ALLCLEA"};
    if (!m_dtmgr.init("DT_MGR", keys)) eng::debugLog("%s: %d: Err m_dtmgr.init()", __func__, __LINE__);
    if (!m_dtmgr.load()) eng::debugLog("%s: %d: Err m_dtmgr.load()", __func__, __LINE__);
    dtaySavListLoad();
    loadMasterJs();
    // The stage table, in play order.
    fillStageTable(m_stageInfo);
}
