// Runs the real stages headless for the stage tests: a GameHost on a fresh
// data folder with the stage table, the atlas, the sound table and save
// slot 0 chosen, the Random clock pinned to a value the test sets, and
// helpers to start a stage through the catalogue, play pad steps, find the
// result buttons and read the debug log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/SceneGame.h"
#include "board/StepTable.h"
#include "desktop/host/GameHost.h"
#include "engine/audio/RecordingAudioPlayer.h"

namespace eng {
class MenuItem;
}

class StageHarness {
public:
    StageHarness();
    ~StageHarness();
    StageHarness(const StageHarness&) = delete;
    StageHarness& operator=(const StageHarness&) = delete;

    // The seconds every new Random reseeds from, and the uniform source's seed.
    void pinClock(int64_t seconds);
    void seedUniform(uint32_t seed);

    // changeSceneGame(n) as the stage list does, then frames past the fade.
    // The gameplay scene now running, or null (the ending, a failed set-up).
    SceneGame* start(int n);
    SceneGame* game() const;
    // The main layer's class name of the running scene ("SceneGameCristal1",
    // "SceneEnding", ...).
    std::string runningLayerName() const;
    // The screen running: the class of its main layer ("SceneEnding").
    std::string screenName() const;

    void frames(int n);
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    // Holds pad code for the one frame that starts a step, lets go, and runs
    // frames until the step is over. False when no step started.
    bool step(int32_t code);

    // The slot store value of key, and a value set in it.
    std::string value(const std::string& key);
    void setValue(const std::string& key, const std::string& text);
    // The user-defaults text stored under key.
    std::string stored(const std::string& key);

    // The result buttons on the scene: menu items whose label reads text
    // (CR LF between two lines), in the order they were added.
    std::vector<eng::MenuItem*> buttons() const;
    static std::string buttonText(const eng::MenuItem& item);

    size_t countLog(const std::string& line) const;
    std::vector<std::string> logMatching(const std::string& prefix) const;
    void clearLog() { m_log.clear(); }

    GameHost& host() { return *m_host; }
    GameApp& app() { return m_host->app(); }

private:
    std::string m_ssDataDir;
    std::unique_ptr<GameHost> m_host;
    std::vector<std::string> m_log;
};
