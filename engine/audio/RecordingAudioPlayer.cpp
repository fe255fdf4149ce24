/*
 * The commands update whatever state the getters report back, such as volume, track name or
 * playing flag, and append one Call to a log in order of arrival. count() searches that log, which
 * grows until clearCalls() empties it.
 */
#include "engine/audio/RecordingAudioPlayer.h"

#include <algorithm>

namespace eng {

void RecordingAudioPlayer::preloadEffect(const std::string& name) { calls_.push_back({"preloadEffect", name, 0, 0}); }

// Ids count up from 1, so a caller that treats 0 as "nothing plays" sees a success here. Loop,
// pitch, pan and gain are dropped.
unsigned RecordingAudioPlayer::playEffect(const std::string& name, bool, float, float, float) {
    const unsigned id = nextId_++;
    calls_.push_back({"playEffect", name, id, 0});
    return id;
}

void RecordingAudioPlayer::stopEffect(unsigned id) { calls_.push_back({"stopEffect", "", id, 0}); }

void RecordingAudioPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    calls_.push_back({"setEffectsVolume", "", 0, volume});
}

void RecordingAudioPlayer::preloadBackgroundMusic(const std::string& name) {
    calls_.push_back({"preloadBackgroundMusic", name, 0, 0});
}

void RecordingAudioPlayer::playBackgroundMusic(const std::string& name, bool) {
    musicName_ = name;
    musicPlaying_ = true;
    calls_.push_back({"playBackgroundMusic", name, 0, 0});
}

void RecordingAudioPlayer::stopBackgroundMusic() {
    musicPlaying_ = false;
    calls_.push_back({"stopBackgroundMusic", "", 0, 0});
}

void RecordingAudioPlayer::pauseBackgroundMusic() {
    musicPlaying_ = false;
    calls_.push_back({"pauseBackgroundMusic", "", 0, 0});
}

// Before any track has been named there is nothing to resume, so the flag stays false, though the
// call is still logged.
void RecordingAudioPlayer::resumeBackgroundMusic() {
    if (!musicName_.empty()) musicPlaying_ = true;
    calls_.push_back({"resumeBackgroundMusic", "", 0, 0});
}

void RecordingAudioPlayer::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    calls_.push_back({"setBackgroundMusicVolume", "", 0, volume});
}

// An empty name matches every entry: after playing "a" and "b", count("playEffect") gives 2 and
// count("playEffect", "a") gives 1.
size_t RecordingAudioPlayer::count(const std::string& op, const std::string& name) const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.op == op && (name.empty() || c.name == name);
    }));
}

}  // namespace eng
