// The application object: one per process, reachable as g_pApp. It runs the
// launch sequence (view, settings, slot list, atlas, sounds, the loading
// scene), answers the background and foreground notifications, and holds the
// state that many screens share: the display scale, the two key-value stores,
// the slot list, the stage table, the card-stage master, the current stage and
// the sound state.
//
// Every layer of the game reads this shared state, so the class is declared
// here, next to the stores it holds. Its sections live in app/, the top layer,
// because the launch sequence knows the first scene:
//   app/GameApp.cpp        launch sequence, lifecycle, datInit
//   app/GameAppImages.cpp  imgInit, imgDataLoad (the atlas)
//   app/GameAppSound.cpp   the sound manager (snd*)
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"
#include "store/DataMgr.h"
#include "store/Js.h"
#include "store/SavList.h"
#include "store/StageInfo.h"

namespace eng {
class AudioPlayer;
class UserDefaults;
}  // namespace eng

class SceneGame;

// One effect of the sound table.
struct SoundData {
    std::string ssName;
    uint32_t lTime = 0;
    uint32_t lId = 0;

    void init() {
        ssName.clear();
        lTime = 0;
        lId = 0;
    }
};

class GameApp : public eng::Application {
public:
    // The stores and the audio player belong to the program and outlive this.
    GameApp(eng::UserDefaults& userDefaults, eng::AudioPlayer& audio);
    ~GameApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Start-up loaders.
    void datInit();
    void imgInit();
    void imgDataLoad(const std::string& file);
    void sndLoad();

    // Sound manager.
    void sndPlaySnd(const char* file);
    void sndStopSnd(const char* file);
    void sndPlayBGM(const char* file, bool restart);
    void sndPlayBGM();
    void sndPreloadBgm(const char* file);
    void sndStopBGM();
    void sndPauseBGM();
    void sndResumeBGM();
    void sndUpdateBGM();
    void sndBgmGet(unsigned long& level, unsigned long& max);
    void sndSndGet(unsigned long& level, unsigned long& max);
    void sndBgmUp();
    void sndBgmDn();
    void sndSndUp();
    void sndSndDn();

    eng::UserDefaults& userDefaults() { return m_userDefaults; }
    eng::AudioPlayer& audio() { return m_audio; }

    int32_t m_lWinW = 0;
    int32_t m_lDesignW = 640;
    float m_fScale = 1.0f;
    std::map<std::string, eng::Vec2> m_mapImgPos;
    std::string m_ssBgm;
    std::map<std::string, SoundData> m_mapSnd;
    bool m_bBgmPlay = false;
    bool m_bBgmPause = false;
    SceneGame* m_pSceneGame = nullptr;
    int32_t m_stgNo = 1;
    int32_t m_stgType = 1;
    DataMgr m_dtmgr;
    std::vector<SavList> m_savList;
    SavList* m_curSav = nullptr;
    int32_t m_savIdx = 0;
    DataMgr m_dtSav;
    std::vector<_StageInfo> m_stageInfo;
    std::map<std::string, Js> m_jsMaster;
    std::vector<Js> m_jsList;

    // ---- sound manager clock (GameAppSound.cpp) ----
    // The millisecond clock the effect repeat guard reads; null reads
    // millisecondNow(). Tests install a clock of their own so they can step
    // time without sleeping.
    uint32_t (*m_fnSndClock)() = nullptr;
    // ---- end of sound manager clock ----

    // The notice that progress cannot be saved was shown in this run
    // (ui/SaveNotice.cpp); it is shown once at most.
    bool m_bSaveNoticeShown = false;

private:
    eng::UserDefaults& m_userDefaults;
    eng::AudioPlayer& m_audio;
};

extern GameApp* g_pApp;
