// The sound manager: the effect table (all loaded at start-up, each effect
// played at most once per 100 ms), the one background music track, and the
// two volume settings of "DT_MGR". Music and effects each have a level of
// 1 to 5 ("BGM_VOL", "SND_VOL") and an off flag ("BGM_OFF", "SND_OFF"); the
// level the player sees is 0 while the flag is set. Every level step is
// saved at once.
#include <algorithm>

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "store/Conversions.h"
#include "app/GameShell.h"
#include "widgets/AssetNames.h"

namespace {

const char* const kEffectTable[] = {
    "sound/cursor7.m4a",
    kSoundStrike,
    "sound/dog3.m4a",
    "sound/cat-cry1.m4a",
    "sound/lion2.m4a",
    "sound/monster7.m4a",
    "sound/sea-lion2.m4a",
    "sound/se_wall_1.m4a",
    "sound/se_jump_standard.m4a",
    "sound/se_coinget_1.m4a",
    "sound/whip-gesture1.m4a",
    "sound/fall02.m4a",
    "sound/wind-knock1.m4a",
    "sound/tm2_stone000.m4a",
    "sound/sword-gesture1.m4a",
    "sound/sword-gesture2.m4a",
    "sound/sword-gesture3.m4a",
    "sound/sword-slash4.m4a",
    "sound/ME011-090610-fanfare02-wav.m4a",
    "sound/bgm_gameover_1.m4a",
    "sound/arasuji_10.m4a",
    "sound/PocketSound/key3.m4a",
    "sound/PocketSound/doornob2.m4a",
    "sound/SoundLab/grap1.m4a",
    "sound/SoundLab/katana-hold1.m4a",
};

constexpr uint32_t kLevelMax = 5;
constexpr uint32_t kLevelDefault = 3;
// A repeat of one effect sooner than this many milliseconds is dropped.
constexpr uint32_t kRepeatGuardMs = 99;

// The stored level, kept to 0..5: a damaged value ("-1" reads as the largest
// unsigned number) must neither wrap to 0 on the next step up nor push the
// player's volume past 1.
uint32_t storedLevel(DataMgr& store, const char* volKey) {
    return std::min(ss2ul(store[volKey]), kLevelMax);
}

bool isOff(DataMgr& store, const char* offKey) { return ss2ul(store[offKey]) != 0; }

float volumeOf(DataMgr& store, const char* volKey) {
    return static_cast<float>(storedLevel(store, volKey)) / static_cast<float>(kLevelMax);
}

void saveSettings(DataMgr& store) {
    if (!store.save()) eng::debugLog("%s: %d: Err m_dtmgr.save()", __func__, __LINE__);
}

// One step up: the first press after "off" only switches back on.
void levelUp(DataMgr& store, const char* volKey, const char* offKey) {
    if (!isOff(store, offKey)) {
        store[volKey] = ul2ss(std::min(storedLevel(store, volKey) + 1, kLevelMax));
    }
    store[offKey] = "0";
    saveSettings(store);
}

// One step down: below 1 switches off and keeps the stored level.
void levelDown(DataMgr& store, const char* volKey, const char* offKey) {
    const uint32_t level = storedLevel(store, volKey);
    const uint32_t next = level > 0 ? level - 1 : 0;
    if (next < 1) {
        store[offKey] = "1";
    } else {
        store[offKey] = "0";
        store[volKey] = ul2ss(next);
    }
    saveSettings(store);
}

// The level the settings screens show: 0 while off.
void shownLevel(DataMgr& store, const char* volKey, const char* offKey, unsigned long& level,
                unsigned long& max) {
    level = isOff(store, offKey) ? 0 : storedLevel(store, volKey);
    max = kLevelMax;
}

// A level that reads as 0 (missing, empty, "0") starts at the default.
void ensureLevel(DataMgr& store, const char* volKey) {
    if (ss2ul(store[volKey]) == 0) store[volKey] = ul2ss(kLevelDefault);
}

}  // namespace

void GameShell::sndLoad() {
    for (const char* file : kEffectTable) {
        audio().preloadEffect(file);
        SoundData entry;
        entry.ssName = file;
        entry.lTime = m_fnSndClock ? m_fnSndClock() : millisecondNow();
        entry.lId = 0;
        m_mapSnd[file] = entry;
    }
    ensureLevel(m_dtmgr, "BGM_VOL");
    audio().setBackgroundMusicVolume(volumeOf(m_dtmgr, "BGM_VOL"));
    ensureLevel(m_dtmgr, "SND_VOL");
    audio().setEffectsVolume(volumeOf(m_dtmgr, "SND_VOL"));
}

void GameShell::sndPlaySnd(const char* file) {
    if (file == nullptr) return;
    if (isOff(m_dtmgr, "SND_OFF")) return;
    const auto it = m_mapSnd.find(file);
    if (it == m_mapSnd.end()) return;
    const uint32_t now = m_fnSndClock ? m_fnSndClock() : millisecondNow();
    // Unsigned difference, so the clock's wrap every 49.7 days is harmless.
    if (static_cast<uint32_t>(now - it->second.lTime) <= kRepeatGuardMs) return;
    it->second.lTime = now;
    it->second.lId = audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void GameShell::sndStopSnd(const char* file) {
    if (file == nullptr) return;
    if (isOff(m_dtmgr, "SND_OFF")) return;
    const auto it = m_mapSnd.find(file);
    if (it == m_mapSnd.end()) return;
    // Id 0 names no instance: nothing was started since the last stop.
    if (it->second.lId != 0) audio().stopEffect(it->second.lId);
    it->second.lId = 0;
}

void GameShell::sndPreloadBgm(const char* file) {
    if (file == nullptr || file[0] == '\0' || m_ssBgm == file) return;
    m_ssBgm = file;
    audio().preloadBackgroundMusic(m_ssBgm);
}

void GameShell::sndPlayBGM(const char* file, bool restart) {
    const std::string track = file != nullptr ? file : "";
    if (track == m_ssBgm && !restart) return;
    sndPreloadBgm(track.c_str());
    sndPlayBGM();
}

void GameShell::sndPlayBGM() {
    if (isOff(m_dtmgr, "BGM_OFF") || m_ssBgm.empty()) return;
    audio().playBackgroundMusic(m_ssBgm, true);
    m_bBgmPlay = true;
}

void GameShell::sndStopBGM() {
    audio().stopBackgroundMusic();
    m_bBgmPlay = false;
}

void GameShell::sndPauseBGM() {
    if (!audio().isBackgroundMusicPlaying()) return;
    audio().pauseBackgroundMusic();
    eng::debugLog("SAE:PAUSE");
    m_bBgmPause = true;
}

void GameShell::sndResumeBGM() {
    if (isOff(m_dtmgr, "BGM_OFF") || !m_bBgmPause) return;
    audio().resumeBackgroundMusic();
    eng::debugLog("SAE:RESUME");
    m_bBgmPause = false;
}

void GameShell::sndUpdateBGM() {
    if (isOff(m_dtmgr, "BGM_OFF")) {
        sndPauseBGM();
    } else if (!m_bBgmPlay) {
        sndPlayBGM();
    } else {
        sndResumeBGM();
    }
}

void GameShell::sndBgmGet(unsigned long& level, unsigned long& max) {
    shownLevel(m_dtmgr, "BGM_VOL", "BGM_OFF", level, max);
}

void GameShell::sndSndGet(unsigned long& level, unsigned long& max) {
    shownLevel(m_dtmgr, "SND_VOL", "SND_OFF", level, max);
}

void GameShell::sndBgmUp() {
    levelUp(m_dtmgr, "BGM_VOL", "BGM_OFF");
    audio().setBackgroundMusicVolume(volumeOf(m_dtmgr, "BGM_VOL"));
    sndUpdateBGM();
}

void GameShell::sndBgmDn() {
    levelDown(m_dtmgr, "BGM_VOL", "BGM_OFF");
    audio().setBackgroundMusicVolume(volumeOf(m_dtmgr, "BGM_VOL"));
    sndUpdateBGM();
}

void GameShell::sndSndUp() {
    levelUp(m_dtmgr, "SND_VOL", "SND_OFF");
    audio().setEffectsVolume(volumeOf(m_dtmgr, "SND_VOL"));
    // Raising the effects on the pause screen also brings paused music back.
    sndUpdateBGM();
}

void GameShell::sndSndDn() {
    levelDown(m_dtmgr, "SND_VOL", "SND_OFF");
    audio().setEffectsVolume(volumeOf(m_dtmgr, "SND_VOL"));
}
