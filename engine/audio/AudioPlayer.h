// The audio interface: short effects (preloaded, played with an id, stopped
// by id) and one looping music track, with separate volumes in [0, 1]. Names
// are the game's asset names; a backend finds its own file for each (the
// desktop plays the Ogg file of the same path stem).
#pragma once

#include <string>

namespace eng {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void preloadEffect(const std::string& name) = 0;
    // Plays once (or looping); returns the instance id, 0 when nothing plays.
    virtual unsigned playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    virtual void preloadBackgroundMusic(const std::string& name) = 0;
    virtual void playBackgroundMusic(const std::string& name, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;
};

}  // namespace eng
