// The SDL2_mixer audio backend. Effects are Mix_Chunks loaded once per name
// and played on free mixer channels; each play gets an id of its own, and
// stopping an old id never stops a later effect that took over its channel.
// One music track (Mix_Music) plays at a time, looping or once, with pause,
// resume and an is-playing query that is false while paused. Effects and
// music have separate volumes in [0, 1].
//
// The game names its sounds as it knows them ("sound/strike1.m4a"); the file
// played is the Ogg Vorbis file of the same path stem ("sound/strike1.ogg"),
// found through the engine's file utilities. Pitch is not supported by the
// mixer and is ignored; pan and gain are applied per play.
//
// Decoded effects take about ten times their Ogg files' room, so the player
// keeps at most kDecodedBudget bytes of them: past it, the effects played
// least recently that are not playing now are freed, and decoded again when
// they are played again.
#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioPlayer.h"

namespace eng {
class FileUtils;
}

namespace desktop {

// The Ogg file name for a sound name: the same path with ".ogg" in place of
// its extension (or added when it has none).
std::string oggNameFor(const std::string& name);

class SdlAudioPlayer : public eng::AudioPlayer {
public:
    static constexpr int kChannels = 16;
    // About the effects one stage plays; the two long jingles alone are more.
    static constexpr size_t kDecodedBudget = 1024 * 1024;

    // Needs an open mixer (Mix_OpenAudio) for its whole life. Names are
    // resolved through files, which must outlive the player; null uses the
    // director's file utilities of the moment. With ownsDevice, the player
    // closes the mixer and SDL audio when destroyed.
    explicit SdlAudioPlayer(const eng::FileUtils* files = nullptr, bool ownsDevice = false);
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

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
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    // The channel an effect id plays on, or -1 once it has stopped or its
    // channel went to a later effect.
    int getChannelOf(unsigned id) const;

    // Effects decoded elsewhere (on a loading thread): whether a name has its
    // sound already (or is known to have none), and handing one over (null:
    // the name has no sound). The player frees adopted sounds.
    bool hasEffect(const std::string& name) const { return effects_.count(name) != 0; }
    void adoptEffect(const std::string& name, Mix_Chunk* chunk);
    // Decodes an Ogg file for the open mixer; null, with one log line, when it
    // cannot. Safe on any thread while the mixer is open.
    static Mix_Chunk* decodeEffect(const std::string& path);
    // The bytes of the decoded effects kept now.
    size_t getDecodedBytes() const { return decodedBytes_; }

private:
    struct ChannelUse {
        unsigned id = 0;  // 0: free
        float gain = 1.0f;
    };

    struct Effect {
        Mix_Chunk* chunk;  // null: could not load
        uint64_t lastUse;
    };

    Mix_Chunk* effectFor(const std::string& name);
    // Keeps a decoded effect, then frees others past the budget.
    void keepEffect(const std::string& name, Mix_Chunk* chunk);
    bool isPlaying(const Mix_Chunk* chunk) const;
    Mix_Music* musicFor(const std::string& name);
    // The full path of the Ogg file for a name, "" (with one log line per
    // name) when there is none.
    std::string pathFor(const std::string& name);
    void applyChannelVolume(int channel);

    const eng::FileUtils* files_;
    std::unordered_map<std::string, Effect> effects_;
    size_t decodedBytes_ = 0;
    uint64_t uses_ = 0;
    std::unordered_map<std::string, Mix_Music*> music_;    // null: could not load
    std::unordered_map<std::string, bool> reported_;
    std::vector<ChannelUse> channels_;
    std::unordered_map<unsigned, int> idChannels_;
    unsigned nextId_ = 1;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    Mix_Music* currentMusic_ = nullptr;
    bool ownsDevice_;
};

// The desktop's audio: an SdlAudioPlayer on the default device, or, when
// there is no device (SDL_AUDIODRIVER=dummy, no sound server, the mixer
// cannot open), the engine's recording player so the game runs on silently
// (one log line says so). Sounds are resolved through the director's file
// utilities, or through files when given (which must outlive the player).
// Closes the device again when the player is destroyed.
std::unique_ptr<eng::AudioPlayer> createDesktopAudio(const eng::FileUtils* files = nullptr);

}  // namespace desktop
