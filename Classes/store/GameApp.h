// The state that every layer of the game shares, one per process and
// reachable as g_pApp: the display scale, the two key-value stores, the slot
// list, the stage table, the card-stage master, the current stage, the
// running gameplay scene and the sound state.
//
// It lives here, beside the stores it holds, so that every layer that reads
// it also links its code. What only the application itself does (the launch
// sequence, the lifecycle notifications, the atlas loader and the sound
// manager) is app/GameShell.h, which derives from this and fills in the
// sound operations below. Until a shell exists (the tests of the lower
// layers) an object of a subclass of their own stands in for it.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "store/DataMgr.h"
#include "store/Js.h"
#include "store/SavList.h"
#include "store/StageInfo.h"

namespace eng {
class AudioPlayer;
class UserDefaults;
}  // namespace eng

class PadSeam;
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

class GameApp {
public:
    // The stores and the audio player belong to the program and outlive this.
    GameApp(eng::UserDefaults& userDefaults, eng::AudioPlayer& audio);
    virtual ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The sound manager, filled in by the application shell.
    virtual void sndPlaySnd(const char* file) = 0;
    virtual void sndStopSnd(const char* file) = 0;
    virtual void sndPlayBGM(const char* file, bool restart) = 0;
    virtual void sndPlayBGM() = 0;
    virtual void sndPreloadBgm(const char* file) = 0;
    virtual void sndStopBGM() = 0;
    virtual void sndPauseBGM() = 0;
    virtual void sndResumeBGM() = 0;
    virtual void sndUpdateBGM() = 0;
    virtual void sndBgmGet(unsigned long& level, unsigned long& max) = 0;
    virtual void sndSndGet(unsigned long& level, unsigned long& max) = 0;
    virtual void sndBgmUp() = 0;
    virtual void sndBgmDn() = 0;
    virtual void sndSndUp() = 0;
    virtual void sndSndDn() = 0;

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

    // ---- sound manager clock (app/GameShellSound.cpp) ----
    // The millisecond clock the effect repeat guard reads; null reads
    // millisecondNow(). Tests install a clock of their own so they can step
    // time without sleeping.
    uint32_t (*m_fnSndClock)() = nullptr;
    // ---- end of sound manager clock ----

    // The date-time source the save slots record (savNowDateTime): 14 digits
    // into its argument, which it keeps when it has none. The shell installs
    // the platform's; null records nothing new.
    void (*m_fnSavClock)(std::string& out) = nullptr;

    // Where the platform's keys and controllers reach the running stage's
    // pad (gameplay/PadSeam.h); owned by the host, null without one.
    PadSeam* m_pPadSeam = nullptr;

    // The notice that progress cannot be saved was shown in this run
    // (widgets/SaveNotice.cpp); it is shown once at most.
    bool m_bSaveNoticeShown = false;

private:
    eng::UserDefaults& m_userDefaults;
    eng::AudioPlayer& m_audio;
};

extern GameApp* g_pApp;
