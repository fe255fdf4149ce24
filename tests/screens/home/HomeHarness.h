// Runs the menu screens headless for the home-family tests: a GameHost on a
// fresh data folder (launched, so the atlas, sounds and stage table are
// there) with save slot 0 chosen and the sound clock following game time.
// Helpers show a screen, find its buttons by text, tap them at their centre
// on screen, and name the screen that runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/host/GameHost.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "tests/support/LogCapture.h"

class PlatformBridge;

class HomeHarness {
public:
    // lang "en" or "ja"; date: the platform's fixed date-time.
    explicit HomeHarness(const std::string& lang = "en", const std::string& date = "20150321093015");
    ~HomeHarness();
    HomeHarness(const HomeHarness&) = delete;
    HomeHarness& operator=(const HomeHarness&) = delete;

    // Runs scene at once (no fade) and lets one frame pass.
    void show(eng::Scene* scene);
    void frames(int n);
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    // Taps the centre of node on screen, lets a tenth of a second pass, then
    // lets the fade (if any) finish.
    void tap(eng::Node* node);
    // Frames until no fade runs (at most two seconds).
    void settle();

    // Class name of the running scene's main layer.
    std::string screenName() const;
    // The running scene's main layer.
    eng::Node* mainLayer() const;

    // Menu items under root whose label reads text, in draw-tree order.
    static std::vector<eng::MenuItem*> buttons(eng::Node* root, const std::string& text);
    eng::MenuItem* button(const std::string& text) const;
    // Labels under root reading text.
    static std::vector<eng::Label*> labels(eng::Node* root, const std::string& text);
    // Every node under root of type T, depth first.
    template <class T>
    static void collect(eng::Node* root, std::vector<T*>& out);
    static std::string itemText(const eng::MenuItem& item);

    // Slot-store value and the user-defaults text of key.
    std::string value(const std::string& key);
    void setValue(const std::string& key, const std::string& text);
    std::string stored(const std::string& key);

    size_t played(const std::string& sound) const { return m_audio->count("playEffect", sound); }
    const LogCapture& log() const { return m_log; }

    // Puts another platform bridge in for a while; restorePlatform() brings
    // back the host's own.
    void usePlatform(PlatformBridge* bridge);
    void restorePlatform();

    GameHost& host() { return *m_host; }
    GameApp& app() { return m_host->app(); }

private:
    LogCapture m_log;
    std::string m_ssDataDir;
    eng::RecordingAudioPlayer* m_audio = nullptr;
    std::unique_ptr<GameHost> m_host;
};

template <class T>
void HomeHarness::collect(eng::Node* root, std::vector<T*>& out) {
    if (!root) return;
    if (T* node = dynamic_cast<T*>(root)) out.push_back(node);
    for (eng::Node* child : root->getChildren()) collect(child, out);
}
