// Runs a development stage headless for the gameplay tests: a GameHost on a
// fresh data folder with the atlas, the sound table and a slot store, a
// frame clock for the sound manager, and helpers that play one pad step or
// let the board come to rest.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DevStage.h"
#include "desktop/host/GameHost.h"
#include "engine/audio/RecordingAudioPlayer.h"

class GameplayHarness {
public:
    GameplayHarness();
    ~GameplayHarness();
    GameplayHarness(const GameplayHarness&) = delete;
    GameplayHarness& operator=(const GameplayHarness&) = delete;

    // Builds the stage and makes it the running scene (the old one goes).
    SceneGameDev* start(const DevStageSetup& setup);
    SceneGameDev* game() const { return m_pGame; }

    void frames(int n);
    void seconds(double s);
    // Holds pad code for the one frame that starts a step, lets go, and runs
    // frames until the step is over. False when no step started.
    bool step(int32_t code);
    // Runs frames until nothing on the board moves any more: no step, no
    // object move, no fall or spin, no flying coin (at most `limit` seconds).
    void settle(double limit = 5.0);

    GameHost& host() { return *m_host; }
    GameApp& app() { return m_host->app(); }
    eng::RecordingAudioPlayer& audio() { return *m_audio; }
    // Debug log lines since the harness started (or the last clearLog).
    const std::vector<std::string>& logLines() const { return m_log; }
    void clearLog() { m_log.clear(); }
    size_t countLog(const std::string& line) const;

    // How many times an effect was asked to play.
    size_t played(const std::string& name) const { return m_audio->count("playEffect", name); }

private:
    std::string m_ssDataDir;
    eng::RecordingAudioPlayer* m_audio = nullptr;  // owned by the host
    std::unique_ptr<GameHost> m_host;
    SceneGameDev* m_pGame = nullptr;
    std::vector<std::string> m_log;
};
