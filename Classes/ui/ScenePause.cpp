#include "ui/ScenePause.h"

#include "app/GameApp.h"
#include "board/SceneGame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "platform/AppPlatform.h"
#include "stages/StageCatalogue.h"
#include "ui/ScreenLinks.h"
#include "ui/ScreenParts.h"
#include "ui/UiKit.h"
#include "ui/VolumePanel.h"

namespace {

// m_stgType of a card stage; every other value is a normal stage.
constexpr int32_t kStageTypeCard = 2;

}  // namespace

ScenePause* ScenePause::create() {
    auto* layer = new ScenePause();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ScenePause::init() {
    if (!eng::Layer::init()) return false;
    volumeAddShade(this);
    initLabel();
    initButton();
    AppPlatform::showAdBanner();
    AppPlatform::showAdIcons();
    return true;
}

void ScenePause::initLabel() {
    const VolumeLabels labels = volumeAddLabels(this, scrText("ポーズ中", "GAME PAUSED"));
    m_pLblBgm = labels.pLblBgm;
    m_pLblSnd = labels.pLblSnd;
    updateBgm();
    updateSound();
}

void ScenePause::initButton() {
    VolumeActions actions;
    actions.fnBack = [this](eng::Ref* sender) { menuCallbackBack(sender); };
    actions.fnBgmDn = [this](eng::Ref* sender) { menuCallbackBgmDn(sender); };
    actions.fnBgmUp = [this](eng::Ref* sender) { menuCallbackBgmUp(sender); };
    actions.fnSoundDn = [this](eng::Ref* sender) { menuCallbackSoundDn(sender); };
    actions.fnSoundUp = [this](eng::Ref* sender) { menuCallbackSoundUp(sender); };
    eng::Layer* layer = volumeAddButtons(this, actions);

    const eng::Size size = scrSize();
    const eng::Size wide(size.width * 0.8f, 80);
    createButton(scrText("[リトライ]", "[RETRY]"), eng::Vec2(size.width * 0.5f, size.height * 0.325f), wide, layer,
                 [this](eng::Ref* sender) { menuCallbackReset(sender); }, kVolumeButtonZ);
    createButton(scrText("[ホームへ戻る]", "[BACK TO HOME]"), eng::Vec2(size.width * 0.5f, size.height * 0.2f), wide,
                 layer, [this](eng::Ref* sender) { menuCallbackHome(sender); }, kVolumeButtonZ);
}

void ScenePause::updateBgm() {
    if (m_pLblBgm) m_pLblBgm->setString(volumeBgmBar());
}

void ScenePause::updateSound() {
    if (m_pLblSnd) m_pLblSnd->setString(volumeSoundBar());
}

void ScenePause::menuCallbackBack(eng::Ref*) {
    // Resuming takes the screen off the game, which may hold its last
    // reference; keep it until this handler is done.
    eng::RefPtr<ScenePause> hold(this);
    if (g_pApp && g_pApp->m_pSceneGame) g_pApp->m_pSceneGame->resumeGame();
    removeFromParent();
    scrPlayClick();
}

void ScenePause::menuCallbackBgmDn(eng::Ref*) {
    if (g_pApp) g_pApp->sndBgmDn();
    updateBgm();
    scrPlayClick();
}

void ScenePause::menuCallbackBgmUp(eng::Ref*) {
    if (g_pApp) g_pApp->sndBgmUp();
    updateBgm();
    scrPlayClick();
}

void ScenePause::menuCallbackSoundDn(eng::Ref*) {
    if (g_pApp) g_pApp->sndSndDn();
    updateSound();
    scrPlayClick();
}

void ScenePause::menuCallbackSoundUp(eng::Ref*) {
    if (g_pApp) g_pApp->sndSndUp();
    updateSound();
    scrPlayClick();
}

void ScenePause::menuCallbackReset(eng::Ref*) {
    if (!g_pApp) return;
    if (g_pApp->m_stgType == kStageTypeCard) {
        scrFadeTo(linkCardStageScene());
    } else {
        changeSceneGame(g_pApp->m_stgNo);
    }
    scrPlayClick();
}

void ScenePause::menuCallbackHome(eng::Ref*) {
    // The game scene, and this screen with it, goes at once.
    eng::RefPtr<ScenePause> hold(this);
    if (g_pApp) g_pApp->m_pSceneGame = nullptr;
    eng::Director::getInstance()->replaceScene(linkHomeScene());
    scrPlayClick();
}
