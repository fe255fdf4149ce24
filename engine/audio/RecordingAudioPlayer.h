// The null audio backend: plays nothing, keeps the state a real player would
// report (music playing or paused, volumes, ids) and records every call, so
// tests can check what the game asked for. The headless program uses it too.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"

namespace eng {

class RecordingAudioPlayer : public AudioPlayer {
public:
    struct Call {
        std::string op;    // "preloadEffect", "playEffect", "stopEffect", ...
        std::string name;  // asset name, where the call has one
        unsigned id = 0;   // effect id, where the call has one
        float value = 0;   // volume, where the call has one
    };

    void preloadEffect(const std::string& name) override;
    unsigned playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    void preloadBackgroundMusic(const std::string& name) override;
    void playBackgroundMusic(const std::string& name, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    const std::vector<Call>& getCalls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // How many calls of one kind were made (optionally for one name).
    size_t count(const std::string& op, const std::string& name = "") const;
    const std::string& getMusicName() const { return musicName_; }

private:
    std::vector<Call> calls_;
    unsigned nextId_ = 1;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    bool musicPlaying_ = false;
    std::string musicName_;
};

}  // namespace eng
