// The desktop's audio, made ready off the critical path. Opening the audio
// device can take a tenth of a second (probing for a sound card on a machine
// without one) and decoding the effects as long again, so both happen on a
// worker thread while the game launches and shows its first frame.
//
// Until the device is open, the player remembers what the game asks: the
// volumes, the music to play (and whether it is paused), and the effects to
// play. An effect asked for before its sound is decoded plays as soon as it
// is; stopping it first cancels it. Effects preloaded are decoded in the
// order asked, an effect wanted now goes first, and an effect never
// preloaded (or freed since by the mixer, to stay in its budget) is decoded
// on its first play. Music streams from its file as it
// plays. Every call is answered at once from what the player knows, so the
// game never waits for the device.
//
// Sound names are resolved to their Ogg files on the calling thread, and the
// device player gets full paths, so the worker never reads the director's
// file utilities. Without a device the worker settles on the engine's
// recording player, as createDesktopAudio() does, and everything goes there.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioPlayer.h"

namespace desktop {

class SdlAudioPlayer;

class LateAudioPlayer : public eng::AudioPlayer {
public:
    // Runs on the worker and returns the player to hand over to; sounds reach
    // it by full path, through the file utilities given.
    using DeviceOpener = std::function<std::unique_ptr<eng::AudioPlayer>(const eng::FileUtils* files)>;
    explicit LateAudioPlayer(DeviceOpener openDevice);
    // Waits for the worker (it stops decoding at the next sound).
    ~LateAudioPlayer() override;
    LateAudioPlayer(const LateAudioPlayer&) = delete;
    LateAudioPlayer& operator=(const LateAudioPlayer&) = delete;

    void preloadEffect(const std::string& name) override;
    unsigned playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override;

    void preloadBackgroundMusic(const std::string& name) override;
    void playBackgroundMusic(const std::string& name, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override;

    // True once the device is open (or known to be missing).
    bool isReady() const;
    // Blocks until the device is open and every sound asked for so far is
    // decoded (tests and benchmarks).
    void waitUntilIdle();
    // The player everything goes to once ready (null before).
    eng::AudioPlayer* getDevicePlayer() const;

private:
    struct PendingPlay {
        unsigned id;
        std::string path;
        bool loop;
        float pitch, pan, gain;
    };
    void run(DeviceOpener openDevice);
    // The Ogg file of a sound name ("" with one log line when there is none).
    const std::string& pathOf(const std::string& name);
    // With the lock held: queues a file for decoding unless it is queued,
    // on the worker, or has its sound.
    void wantDecoded(const std::string& path, bool first);
    bool isDecoded(const std::string& path) const;
    // With the lock held, once ready: the remembered state goes to the device.
    void handOver();
    void playNow(const PendingPlay& play);
    void playWaiting(const std::string& path);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::unique_ptr<eng::AudioPlayer> device_;  // set once, by the worker
    SdlAudioPlayer* mixer_ = nullptr;           // device_ when it is the mixer
    bool ready_ = false;
    bool stopping_ = false;
    std::string decoding_;  // the file on the worker now ("" none)

    eng::FileUtils absolutePaths_;  // the device's: full paths only
    std::unordered_map<std::string, std::string> paths_;  // name -> file
    std::deque<std::string> decodes_;        // files, in the order wanted
    std::vector<std::string> preloads_;      // until ready
    std::vector<PendingPlay> waiting_;       // plays whose sound is not ready
    std::unordered_map<unsigned, unsigned> deviceIds_;  // our id -> the device's
    unsigned nextId_ = 1;
    unsigned playsSincePrune_ = 0;

    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::string musicPath_;  // until ready: the music to play ("" none)
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    std::vector<std::string> musicPreloads_;

    std::thread worker_;
};

// The desktop's audio on the default device, opened in the background.
std::unique_ptr<eng::AudioPlayer> createDesktopAudioInBackground();

}  // namespace desktop
