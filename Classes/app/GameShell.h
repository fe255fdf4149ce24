// The application shell: the one application object of the process. It is
// the shared state of store/GameApp.h (so g_pApp points at it) and does what
// only the application does: the launch sequence (view, settings, slot list,
// atlas, sounds, the loading scene), the background and foreground
// notifications, and the sound manager behind GameApp's snd* operations.
//   app/GameShell.cpp        launch sequence, lifecycle, datInit
//   app/GameShellImages.cpp  imgInit, imgDataLoad (the atlas)
//   app/GameShellSound.cpp   the sound manager (snd*)
#pragma once

#include <string>

#include "engine/platform/Application.h"
#include "store/GameApp.h"

class GameShell : public GameApp, public eng::Application {
public:
    // Registers the screens with navigation; the stores and the audio
    // player belong to the program and outlive this.
    GameShell(eng::UserDefaults& userDefaults, eng::AudioPlayer& audio);
    ~GameShell() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Start-up loaders.
    void datInit();
    void imgInit();
    void imgDataLoad(const std::string& file);
    void sndLoad();

    // Sound manager.
    void sndPlaySnd(const char* file) override;
    void sndStopSnd(const char* file) override;
    void sndPlayBGM(const char* file, bool restart) override;
    void sndPlayBGM() override;
    void sndPreloadBgm(const char* file) override;
    void sndStopBGM() override;
    void sndPauseBGM() override;
    void sndResumeBGM() override;
    void sndUpdateBGM() override;
    void sndBgmGet(unsigned long& level, unsigned long& max) override;
    void sndSndGet(unsigned long& level, unsigned long& max) override;
    void sndBgmUp() override;
    void sndBgmDn() override;
    void sndSndUp() override;
    void sndSndDn() override;
};
