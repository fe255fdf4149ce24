// Runs the game headless for the menu-screen tests: a GameHost on a fresh
// data folder, launched as the program launches it (settings, slot list,
// atlas, sounds), with a frame clock for the sound manager's repeat guard,
// a capture of the debug log, and helpers to show a screen, tap a button by
// its text, read the texts on screen and say which screen is running.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/host/GameHost.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "tests/support/LogCapture.h"

namespace eng {
class ControlButton;
class MenuItem;
class Node;
class Scene;
}  // namespace eng

class ScreenHarness {
public:
    // The platform's fixed date-time in every harness run.
    static constexpr const char* kDate = "20240102030405";

    // lang: "en" or "ja".
    explicit ScreenHarness(const char* lang = "en");
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    // Makes scene the running scene at once, then runs one frame.
    void show(eng::Scene* scene);
    void frames(int n);
    // Frames enough for a 0.5 s fade to finish.
    void passFade() { frames(40); }

    // A tap (down, one frame, up) on the centre of node, in world space.
    void tapNode(const eng::Node* node);
    void tap(float x, float y);

    // The running scene's first child, and the screen it is (its class name).
    eng::Node* mainLayer() const;
    std::string screenName() const;
    // True while a scene change is fading.
    bool fading() const;

    // The standard button (a menu item) whose label reads text, or null.
    static eng::MenuItem* findButton(const eng::Node* root, const std::string& text);
    // The control button whose title reads text, or null.
    static eng::ControlButton* findTextButton(const eng::Node* root, const std::string& text);
    // Every label text under root, in tree order.
    static std::vector<std::string> labelTexts(const eng::Node* root);
    static bool hasLabel(const eng::Node* root, const std::string& text);
    // The first descendant of root of class T, or null.
    template <class T>
    static T* find(const eng::Node* root);

    // How often an effect was started.
    size_t played(const std::string& effect) const;
    // Log lines that contain part.
    size_t countLog(const std::string& part) const { return m_log.countContaining(part); }
    // The user-defaults text under key, and one value of the stored settings.
    std::string stored(const std::string& key);
    std::string storedSetting(const std::string& key);

    GameHost& host() { return *m_host; }
    GameApp& app() { return m_host->app(); }
    eng::RecordingAudioPlayer& audio() { return *m_audio; }

private:
    static const eng::Node* findFirst(const eng::Node* root, bool (*match)(const eng::Node*));

    LogCapture m_log;
    std::string m_ssDataDir;
    eng::RecordingAudioPlayer* m_audio = nullptr;  // owned by the host
    std::unique_ptr<GameHost> m_host;
};

template <class T>
T* ScreenHarness::find(const eng::Node* root) {
    const eng::Node* node = findFirst(root, [](const eng::Node* n) { return dynamic_cast<const T*>(n) != nullptr; });
    return const_cast<T*>(dynamic_cast<const T*>(node));
}
