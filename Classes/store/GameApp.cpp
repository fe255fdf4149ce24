#include "store/GameApp.h"

GameApp* g_pApp = nullptr;

GameApp::GameApp(eng::UserDefaults& userDefaults, eng::AudioPlayer& audio)
    : m_dtmgr(userDefaults), m_dtSav(userDefaults), m_userDefaults(userDefaults), m_audio(audio) {
    g_pApp = this;
}

GameApp::~GameApp() {
    if (g_pApp == this) g_pApp = nullptr;
}
