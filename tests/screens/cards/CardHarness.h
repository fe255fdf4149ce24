// Runs the card-stage screens headless for the card tests: a GameHost on a
// fresh data folder (launched, so the atlas, sounds and card-stage master
// are there) with save slot 0 chosen and the sound clock following game
// time. Helpers show a screen, tap nodes at their centre on screen, find
// sprites by frame and buttons by text, start a card stage of the current
// group, and play pad steps in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/host/GameHost.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "tests/support/LogCapture.h"

class SceneGameJs;
class LayerStgJs;

class CardHarness {
public:
    explicit CardHarness(const std::string& lang = "en");
    ~CardHarness();
    CardHarness(const CardHarness&) = delete;
    CardHarness& operator=(const CardHarness&) = delete;

    // Runs scene at once (no fade) and lets one frame pass.
    void show(eng::Scene* scene);
    void frames(int n);
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    // Taps the centre of node on screen, then lets any fade finish.
    void tap(eng::Node* node);
    void settle();

    // Class name of the running scene's main layer.
    std::string screenName() const;
    eng::Node* mainLayer() const;
    // The list content of a running card-stage list, or null.
    LayerStgJs* listLayer() const;
    // The running card stage, or null.
    SceneGameJs* cardStage() const;

    // Starts card stage index of the current group as the list does for a
    // bought stage, and lets the fade finish.
    SceneGameJs* startCardStage(int index);
    // Holds pad code for one frame and runs the step to its end.
    bool step(int code);

    template <class T>
    static void collect(eng::Node* root, std::vector<T*>& out) {
        if (!root) return;
        if (T* node = dynamic_cast<T*>(root)) out.push_back(node);
        for (eng::Node* child : root->getChildren()) collect(child, out);
    }
    // Sprites under root showing frame.
    static std::vector<eng::Sprite*> sprites(eng::Node* root, const std::string& frame);
    // Menu items under root whose label reads text.
    static std::vector<eng::MenuItem*> buttons(eng::Node* root, const std::string& text);
    static std::string itemText(const eng::MenuItem& item);

    std::string value(const std::string& key);
    void setValue(const std::string& key, const std::string& text);
    std::string stored(const std::string& key);

    size_t played(const std::string& sound) const { return m_pAudio->count("playEffect", sound); }
    const LogCapture& log() const { return m_log; }
    GameHost& host() { return *m_pHost; }
    GameApp& app() { return m_pHost->app(); }

private:
    LogCapture m_log;
    std::string m_ssDataDir;
    eng::RecordingAudioPlayer* m_pAudio = nullptr;
    std::unique_ptr<GameHost> m_pHost;
};
