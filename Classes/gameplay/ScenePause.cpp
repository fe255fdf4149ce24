#include "gameplay/ScenePause.h"

#include "engine/scene/Director.h"
#include "gameplay/SceneGame.h"
#include "gameplay/StageCatalogue.h"
#include "platform/AppPlatform.h"
#include "store/GameApp.h"
#include "widgets/Navigation.h"
#include "widgets/ScreenParts.h"
#include "widgets/UiKit.h"
#include "widgets/VolumePanel.h"

namespace {

// m_stgType of a card stage; every other value is a normal stage.
constexpr int32_t kStageTypeCard = 2;

}  // namespace

ScenePause* ScenePause::create() { return createInitialised<ScenePause>(); }

void ScenePause::initLabel() { initVolumeLabels(scrText("ポーズ中", "GAME PAUSED")); }

void ScenePause::initButton() {
    eng::Layer* layer = initVolumeButtons();

    const eng::Size size = scrSize();
    const eng::Size wide(size.width * 0.8f, 80);
    createButton(scrText("[リトライ]", "[RETRY]"), eng::Vec2(size.width * 0.5f, size.height * 0.325f), wide, layer,
                 [this](eng::Ref* sender) { menuCallbackReset(sender); }, kVolumeButtonZ);
    createButton(scrText("[ホームへ戻る]", "[BACK TO HOME]"), eng::Vec2(size.width * 0.5f, size.height * 0.2f), wide,
                 layer, [this](eng::Ref* sender) { menuCallbackHome(sender); }, kVolumeButtonZ);
    if (AppPlatform::hasKeyboard()) {
        initKeyHint();
        initGoalLine();
    }
}

void ScenePause::initKeyHint() {
    const eng::Size size = scrSize();
    eng::Label* hint = scrLabel(scrText("いどう:QWE/ASD・やじるし つかむ:スペース もどる:Esc",
                                        "Move: QWE/ASD or arrows  Catch: Space  Resume: Esc"));
    hint->setScale(2 * scrScale());
    hint->setPosition(size.width * 0.5f, size.height * 0.1f);
    addChild(hint, kVolumeButtonZ);
}

void ScenePause::initGoalLine() {
    if (!g_pApp || !g_pApp->m_pSceneGame) return;
    const eng::Size size = scrSize();
    eng::Label* goal = scrLabel(goalText(g_pApp->m_pSceneGame->getStageGoal()));
    goal->setScale(2 * scrScale());
    goal->setPosition(size.width * 0.5f, size.height * 0.775f);
    addChild(goal, kVolumeButtonZ);
}

void ScenePause::menuCallbackBack(eng::Ref*) {
    // Resuming takes the screen off the game, which may hold its last
    // reference; keep it until this handler is done.
    eng::RefPtr<ScenePause> hold(this);
    if (g_pApp && g_pApp->m_pSceneGame) g_pApp->m_pSceneGame->resumeGame();
    removeFromParent();
    scrPlayClick();
}

void ScenePause::menuCallbackReset(eng::Ref*) {
    if (!g_pApp) return;
    if (g_pApp->m_stgType == kStageTypeCard) {
        scrFadeTo(createCardStageScene());
    } else {
        changeSceneGame(g_pApp->m_stgNo);
    }
    scrPlayClick();
}

void ScenePause::menuCallbackHome(eng::Ref*) {
    // The game scene, and this screen with it, goes at once.
    eng::RefPtr<ScenePause> hold(this);
    if (g_pApp && g_pApp->m_pSceneGame) g_pApp->m_pSceneGame->setRunning(false);
    eng::Director::getInstance()->replaceScene(createHomeScene());
    scrPlayClick();
}
