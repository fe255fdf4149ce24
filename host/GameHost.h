// Hosts the game in this process: takes the data folder's lock (one game per
// folder), opens the user-defaults store in it, points the file utilities at
// the resources, creates the GameApp and runs its launch. Time, touches, keys and lifecycle moments enter the game
// only through here, so the window program, the scripted driver and the
// end-to-end tests drive the same code. Nothing here needs a display, and
// nothing here is one system's own: what the system must answer comes in as
// a HostPlatform.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/input/Touch.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/UserDefaults.h"
#include "host/HostPlatform.h"

class GameApp;
class PlatformBridge;
namespace eng {
class FocusNavigator;
}
class QuitQuestion;

struct GameHostConfig {
    std::string resourcesDir;  // the Resources folder
    std::string dataDir;       // where the user-defaults file lives
    std::string lang;          // "ja", "en", or "" for the device's language
    std::string date;          // fixed platform date-time (14 digits), "" for the clock
    bool seeded = false;       // seed every random source with `seed`
    unsigned seed = 0;
    bool memoryStore = false;  // keep settings and slots in memory only: nothing is saved
    bool homeMissing = false;  // dataDir lies in a home that does not exist: not made, nothing saved
    // The sound manager's repeat guard reads the game's own clock (the frames
    // advanced) instead of the wall clock, so that a headless run asks for
    // the same sounds on every machine.
    bool gameClockSounds = false;
};

class GameHost {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // platform: the system's answers (never null); audio: the player to use,
    // null for the recording null player.
    GameHost(const GameHostConfig& config, std::unique_ptr<HostPlatform> platform,
             std::unique_ptr<eng::AudioPlayer> audio = nullptr);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Runs the launch sequence (the engine's "launch finished").
    void launch();
    // Another game holds the data folder: this host runs on a store in
    // memory, and the program shows the refusal instead of the game.
    bool anotherGameRuns() const { return anotherGameRuns_; }
    // After launch(): the refusal replaces the screen; its CLOSE closes.
    void showAlreadyRunning();

    // One frame of exactly 1/60 s.
    void advanceFrame();
    // Called after every frame (a window shows each frame of a script).
    void setFrameListener(std::function<void()> listener) { frameListener_ = std::move(listener); }
    void advanceFrames(int count);
    // Whole frames covering `seconds` (rounded to the nearest frame).
    void advanceSeconds(double seconds);

    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    // Touch 0 down, one frame, up at the same point.
    void tap(float x, float y);
    void keyRelease(eng::KeyCode code);
    void enterBackground();
    void enterForeground();

    // Milliseconds of game time: the frames advanced since the host began.
    uint32_t gameMilliseconds() const;

    void setDate(const std::string& date);
    void reseed(unsigned seed);

    GameApp& app() { return *app_; }
    eng::AudioPlayer& audio() { return *audio_; }
    eng::UserDefaults& userDefaults() { return *userDefaults_; }
    const GameHostConfig& config() const { return config_; }
    // The language the game sees: "ja" or "en".
    std::string language() const;
    // The game is closing (the quit question's QUIT, the close button, a
    // quit signal or the driver's close).
    bool quitRequested() const;
    // What every way of quitting does: the current slot is committed as it
    // stands (its store with the coins of a stage in progress, and its
    // record's coins and date in the slot list, in one transaction), then the
    // game is asked to close. A failed save is logged and the game closes anyway.
    void quitWithSave();
    // Quits with a save once the system asked to close from outside (on the
    // desktop SIGINT or SIGTERM); true when quitting.
    bool followQuitSignal();
    // The quit question the back key raises where the platform routes it here.
    QuitQuestion& quitQuestion() { return *quitQuestion_; }
    // The keyboard and controller focus of every screen.
    eng::FocusNavigator& focus() { return *focus_; }
    // The bridge AppPlatform answers through while the host lives.
    PlatformBridge& platform() { return platform_->bridge(); }

private:
    GameHostConfig config_;
    std::unique_ptr<eng::DataFolderLock> dataFolderLock_;  // released after the store closes
    bool anotherGameRuns_ = false;
    std::unique_ptr<eng::UserDefaults> userDefaults_;
    std::unique_ptr<eng::AudioPlayer> audio_;
    std::unique_ptr<HostPlatform> platform_;
    std::unique_ptr<QuitQuestion> quitQuestion_;
    std::unique_ptr<GameApp> app_;
    std::unique_ptr<eng::FocusNavigator> focus_;
    std::function<void()> frameListener_;
};
