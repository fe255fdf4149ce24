// [FRAME] of SceneGame: what runs frame by frame once the stage is set up.
// The per-frame callback starts a step while the pad holds a move, the
// touch listener hands the on-screen pad its touches, and the pause screen
// stops and resumes the board's actions and the music.
#include "gameplay/SceneGame.h"

#include "engine/action/ActionManager.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/TmxTiledMap.h"
#include "gameplay/ScenePause.h"
#include "platform/AppPlatform.h"
#include "store/GameApp.h"
#include "widgets/AssetNames.h"
#include "widgets/VolumePanel.h"

namespace {

const char* const kClickSound = kSoundStrike;
// Draw order of the pause screen among the scene's children.
constexpr int kZPauseScreen = 15;

}  // namespace

// ---- Per frame, touches ------------------------------------------------------

void SceneGame::update(float) {
    // The stage has placed its objects by the first frame, so the goal is known.
    if (!m_bGoalLineShown) {
        m_bGoalLineShown = true;
        showGoalLine();
    }
    if (m_pad.getFrameKey() != 0 && m_lStatus == kStatusPlaying) movePlayer();
    m_pad.endFrame();
    updateHint();
    refreshPreview();
    refreshHeldCue();
}

bool SceneGame::onTouchBegan(eng::Touch* touch, eng::Event*) {
    m_pad.touchBegan(touch->getId(), touch->getLocation());
    return true;
}

void SceneGame::onTouchMoved(eng::Touch*, eng::Event*) { m_pad.touchMoved(); }

void SceneGame::onTouchEnded(eng::Touch* touch, eng::Event*) { m_pad.touchEnded(touch->getId()); }

void SceneGame::onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); }

// ---- Pause -------------------------------------------------------------------

eng::Node* SceneGame::createPauseScreen() { return ScenePause::create(); }

void SceneGame::pauseGame() {
    if (m_lStatus != kStatusPlaying || m_bPause) return;
    m_pLayerOverlay->setVisible(false);
    m_pLayerBtn->setVisible(false);
    pause();
    eng::Director::getInstance()->getActionManager()->pauseAllRunningActions();
    if (g_pApp) g_pApp->sndPauseBGM();
    hideGoalLine();
    m_pPauseScreen = createPauseScreen();
    if (m_pPauseScreen) addChild(m_pPauseScreen.get(), kZPauseScreen);
    m_bPause = true;
    interruptHint();
    showHint();
    refreshPreview();
}

void SceneGame::resumeGame() {
    if (m_lStatus != kStatusPlaying) return;
    eng::ActionManager* actions = eng::Director::getInstance()->getActionManager();
    resume();
    for (eng::Node* child : getChildren()) actions->resumeTarget(child);
    for (eng::Node* child : m_pLayerBoard->getChildren()) actions->resumeTarget(child);
    if (m_pMap) {
        for (eng::Node* child : m_pMap->getChildren()) actions->resumeTarget(child);
    }
    if (g_pApp) g_pApp->sndResumeBGM();
    AppPlatform::hideAdIcons();
    m_bPause = false;
    m_pLayerOverlay->setVisible(true);
    m_pLayerBtn->setVisible(true);
    // The pause screen closes itself; this covers a direct resumeGame().
    if (m_pPauseScreen && m_pPauseScreen->getParent() == this) removeChild(m_pPauseScreen.get());
    m_pPauseScreen = eng::RefPtr<eng::Node>();
}

void SceneGame::closePauseScreen() {
    if (!m_bPause) return;
    // As the screen's own back button does: resume, close, click.
    if (auto* screen = dynamic_cast<VolumeScreen*>(m_pPauseScreen.get())) {
        screen->menuCallbackBack(nullptr);
    } else {
        resumeGame();
    }
}

void SceneGame::menuCallbackPause(eng::Ref*) {
    if (m_bPause) return;
    pauseGame();
    if (g_pApp) g_pApp->sndPlaySnd(kClickSound);
}
