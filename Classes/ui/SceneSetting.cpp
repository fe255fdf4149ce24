#include "ui/SceneSetting.h"

#include "app/GameApp.h"
#include "engine/scene/Label.h"
#include "platform/AppPlatform.h"
#include "ui/ScreenParts.h"
#include "ui/VolumePanel.h"

SceneSetting* SceneSetting::create() {
    auto* layer = new SceneSetting();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SceneSetting::init() {
    if (!eng::Layer::init()) return false;
    volumeAddShade(this);
    initLabel();
    initButton();
    AppPlatform::showAdBanner();
    AppPlatform::showAdIcons();
    return true;
}

void SceneSetting::initLabel() {
    const VolumeLabels labels = volumeAddLabels(this, scrText("設定", "SETTING"));
    m_pLblBgm = labels.pLblBgm;
    m_pLblSnd = labels.pLblSnd;
    updateBgm();
    updateSound();
}

void SceneSetting::initButton() {
    VolumeActions actions;
    actions.fnBack = [this](eng::Ref* sender) { menuCallbackBack(sender); };
    actions.fnBgmDn = [this](eng::Ref* sender) { menuCallbackBgmDn(sender); };
    actions.fnBgmUp = [this](eng::Ref* sender) { menuCallbackBgmUp(sender); };
    actions.fnSoundDn = [this](eng::Ref* sender) { menuCallbackSoundDn(sender); };
    actions.fnSoundUp = [this](eng::Ref* sender) { menuCallbackSoundUp(sender); };
    volumeAddButtons(this, actions);
}

void SceneSetting::updateBgm() {
    if (m_pLblBgm) m_pLblBgm->setString(volumeBgmBar());
}

void SceneSetting::updateSound() {
    if (m_pLblSnd) m_pLblSnd->setString(volumeSoundBar());
}

void SceneSetting::menuCallbackBack(eng::Ref*) {
    // The parent holds the popup's last reference; keep it (and the close
    // callback) alive until this handler is done.
    eng::RefPtr<SceneSetting> hold(this);
    const std::function<void()> fnClose = m_fnClose;
    removeFromParent();
    if (fnClose) fnClose();
    scrPlayClick();
}

void SceneSetting::menuCallbackBgmDn(eng::Ref*) {
    if (g_pApp) g_pApp->sndBgmDn();
    updateBgm();
    scrPlayClick();
}

void SceneSetting::menuCallbackBgmUp(eng::Ref*) {
    if (g_pApp) g_pApp->sndBgmUp();
    updateBgm();
    scrPlayClick();
}

void SceneSetting::menuCallbackSoundDn(eng::Ref*) {
    if (g_pApp) g_pApp->sndSndDn();
    updateSound();
    scrPlayClick();
}

void SceneSetting::menuCallbackSoundUp(eng::Ref*) {
    if (g_pApp) g_pApp->sndSndUp();
    updateSound();
    scrPlayClick();
}
