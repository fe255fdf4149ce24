// The shared game state with no application shell behind it: its sound
// operations do nothing, and the save slots read the date it holds. For the
// tests, benchmarks and fuzz targets of the layers below the app, which link
// those layers' libraries alone.
#pragma once

#include <string>

#include "store/GameApp.h"

class SilentGameApp : public GameApp {
public:
    SilentGameApp(eng::UserDefaults& userDefaults, eng::AudioPlayer& audio) : GameApp(userDefaults, audio) {
        m_fnSavClock = &SilentGameApp::fixedDate;
    }

    // What the slots' clock answers: this date (14 digits), or nothing.
    std::string date = "20150321093015";
    bool hasDate = true;

    void sndPlaySnd(const char*) override {}
    void sndStopSnd(const char*) override {}
    void sndPlayBGM(const char*, bool) override {}
    void sndPlayBGM() override {}
    void sndPreloadBgm(const char*) override {}
    void sndStopBGM() override {}
    void sndPauseBGM() override {}
    void sndResumeBGM() override {}
    void sndUpdateBGM() override {}
    void sndBgmGet(unsigned long& level, unsigned long& max) override { level = max = 0; }
    void sndSndGet(unsigned long& level, unsigned long& max) override { level = max = 0; }
    void sndBgmUp() override {}
    void sndBgmDn() override {}
    void sndSndUp() override {}
    void sndSndDn() override {}

private:
    static void fixedDate(std::string& out) {
        const auto* app = static_cast<const SilentGameApp*>(g_pApp);
        if (app != nullptr && app->hasDate) out = app->date;
    }
};
