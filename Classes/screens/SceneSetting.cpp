#include "screens/SceneSetting.h"

#include "widgets/ScreenParts.h"

SceneSetting* SceneSetting::create() { return createInitialised<SceneSetting>(); }

void SceneSetting::initLabel() { initVolumeLabels(scrText("設定", "SETTING")); }

void SceneSetting::initButton() { initVolumeButtons(); }

void SceneSetting::menuCallbackBack(eng::Ref*) {
    // The parent holds the popup's last reference; keep it (and the close
    // callback) alive until this handler is done.
    eng::RefPtr<SceneSetting> hold(this);
    const std::function<void()> fnClose = m_fnClose;
    removeFromParent();
    if (fnClose) fnClose();
    scrPlayClick();
}
