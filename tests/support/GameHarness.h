// Runs the game headless for the end-to-end tests: a GameHost on a fresh
// temporary data folder, either launched as the program launches it or with
// only the tables, atlas and sounds loaded, a sound clock that follows game
// time (17 ms a frame) so the sound manager's repeat guard sees real gaps, and
// a capture of the debug log. Helpers show a screen, run frames, pass fades,
// tap nodes at their centre on screen, find buttons and labels by text, play
// one pad step, and name the screen that runs. Each test folder's harness
// builds on this one with what only its screens need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "host/GameHost.h"
#include "tests/support/LogCapture.h"

class SceneGame;

struct GameHarnessSetup {
    // A word for the data folder's name, so a left-over folder says whose it is.
    std::string tag = "game";
    std::string lang = "en";
    // The platform's fixed date-time (14 digits); "" reads the clock.
    std::string date;
    // true: the launch sequence (settings, slot list, atlas, sounds, first
    // scene). false: only the stage and sound tables, the atlas and the sounds
    // load, on the 640x960 design screen, and no scene runs yet.
    bool launch = true;
    // Log lines kept at most (0: all); runs that log every tile query need a cap.
    size_t logLimit = 0;
};

class GameHarness {
public:
    explicit GameHarness(const GameHarnessSetup& setup);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Runs scene at once (no fade) and lets one frame pass.
    void show(eng::Scene* scene);
    void frames(int n);
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    // Frames until no fade runs (at most two seconds).
    void passFade();
    // True while a scene change is fading.
    bool fading() const;

    // One tap (down, up) at a screen point; the sound clock moves on past the
    // repeat guard, as a human tap takes longer than that.
    void tapAt(float x, float y);
    // Taps the centre of node on screen, lets a tenth of a second pass, then
    // lets the fade (if any) finish. Nothing happens for a null node.
    void tap(const eng::Node* node);
    // The centre of node's box in world space.
    static eng::Vec2 centreOf(const eng::Node& node);

    // The running scene's main layer (its first child), and the screen it is:
    // the layer's class name, "" when nothing runs.
    eng::Node* mainLayer() const;
    std::string screenName() const;

    // Every node under root of type T, root included, depth first.
    template <class T>
    static void collect(eng::Node* root, std::vector<T*>& out) {
        if (!root) return;
        if (T* node = dynamic_cast<T*>(root)) out.push_back(node);
        for (eng::Node* child : root->getChildren()) collect(child, out);
    }
    // The text of a button: its first label child's, "" without one.
    static std::string itemText(const eng::MenuItem& item);
    // Menu items under root whose label reads text, in draw-tree order.
    static std::vector<eng::MenuItem*> buttons(eng::Node* root, const std::string& text);
    // The first such item, or null.
    static eng::MenuItem* findButton(eng::Node* root, const std::string& text);
    // The one button on the main layer reading text; null when none or several.
    eng::MenuItem* button(const std::string& text) const;
    // Labels under root reading text.
    static std::vector<eng::Label*> labels(eng::Node* root, const std::string& text);

    // Holds pad code on game for the one frame that starts a step, lets go,
    // and runs frames until the step is over. False when no step started.
    bool playStep(SceneGame* game, int32_t code);

    // The slot-store value of key, a value set in it, and the user-defaults
    // text stored under key.
    std::string value(const std::string& key);
    void setValue(const std::string& key, const std::string& text);
    std::string stored(const std::string& key);

    // How many times an effect was asked to play.
    size_t played(const std::string& sound) const { return m_pAudio->count("playEffect", sound); }
    eng::RecordingAudioPlayer& audio() { return *m_pAudio; }

    // Debug log lines since the harness started (or the last clearLog).
    const LogCapture& log() const { return m_log; }
    const std::vector<std::string>& logLines() const { return m_log.lines(); }
    void clearLog() { m_log.clear(); }
    // Log lines that read exactly line, and those that begin with prefix.
    size_t countLog(const std::string& line) const { return m_log.countEqual(line); }
    std::vector<std::string> logMatching(const std::string& prefix) const { return m_log.startingWith(prefix); }

    GameHost& host() { return *m_pHost; }
    GameApp& app() { return m_pHost->app(); }

private:
    LogCapture m_log;  // first in, last out: it sees the host's whole life
    std::string m_ssDataDir;
    eng::RecordingAudioPlayer* m_pAudio = nullptr;  // owned by the host
    std::unique_ptr<GameHost> m_pHost;
};
