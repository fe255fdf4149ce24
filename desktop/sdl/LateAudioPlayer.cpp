#include "desktop/sdl/LateAudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "desktop/sdl/SdlAudioPlayer.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace desktop {

namespace {

// Ids of plays that ended are forgotten every this many plays.
constexpr unsigned kPruneEvery = 256;

}  // namespace

LateAudioPlayer::LateAudioPlayer(DeviceOpener openDevice) {
    worker_ = std::thread([this, opener = std::move(openDevice)]() mutable {
        run(std::move(opener));
        // SDL keeps per-thread data (its error text) for threads it did not
        // start; free it before this one ends.
        SDL_TLSCleanup();
    });
}

LateAudioPlayer::~LateAudioPlayer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    device_.reset();  // on this thread, which closes the device
}

void LateAudioPlayer::run(DeviceOpener openDevice) {
    std::unique_ptr<eng::AudioPlayer> device = openDevice(&absolutePaths_);
    if (!device) device = std::make_unique<eng::RecordingAudioPlayer>();
    std::unique_lock<std::mutex> lock(mutex_);
    device_ = std::move(device);
    mixer_ = dynamic_cast<SdlAudioPlayer*>(device_.get());
    ready_ = true;
    handOver();
    for (;;) {
        if (decodes_.empty()) idle_.notify_all();
        wake_.wait(lock, [this] { return stopping_ || !decodes_.empty(); });
        if (stopping_) return;
        const std::string path = decodes_.front();
        decodes_.pop_front();
        decoding_ = path;
        lock.unlock();
        Mix_Chunk* chunk = SdlAudioPlayer::decodeEffect(path);
        lock.lock();
        decoding_.clear();
        mixer_->adoptEffect(path, chunk);
        playWaiting(path);
    }
}

void LateAudioPlayer::handOver() {
    device_->setEffectsVolume(effectsVolume_);
    device_->setBackgroundMusicVolume(musicVolume_);
    for (const std::string& path : musicPreloads_) device_->preloadBackgroundMusic(path);
    musicPreloads_.clear();
    if (!musicPath_.empty()) {
        device_->playBackgroundMusic(musicPath_, musicLoop_);
        if (musicPaused_) device_->pauseBackgroundMusic();
        musicPath_.clear();
    }
    if (!mixer_) {
        // Silent: nothing to decode, everything goes straight on.
        for (const std::string& path : preloads_) device_->preloadEffect(path);
        decodes_.clear();
        std::vector<PendingPlay> waiting;
        waiting.swap(waiting_);
        for (const PendingPlay& play : waiting) playNow(play);
    }
    preloads_.clear();
}

const std::string& LateAudioPlayer::pathOf(const std::string& name) {
    auto it = paths_.find(name);
    if (it != paths_.end()) return it->second;
    const std::string ogg = oggNameFor(name);
    std::string path = eng::Director::getInstance()->getFileUtils()->fullPathForFilename(ogg);
    if (path.empty()) eng::debugLog("audio: no sound file \"%s\" for \"%s\"", ogg.c_str(), name.c_str());
    return paths_.emplace(name, std::move(path)).first->second;
}

bool LateAudioPlayer::isDecoded(const std::string& path) const { return mixer_ && mixer_->hasEffect(path); }

void LateAudioPlayer::wantDecoded(const std::string& path, bool first) {
    if (ready_ && !mixer_) return;
    auto queued = std::find(decodes_.begin(), decodes_.end(), path);
    if (queued != decodes_.end()) {
        if (first && queued != decodes_.begin()) {
            decodes_.erase(queued);
            decodes_.push_front(path);
        }
        return;
    }
    // A sound the mixer freed to stay in its budget is decoded again.
    if (path == decoding_ || isDecoded(path)) return;
    if (first) {
        decodes_.push_front(path);
    } else {
        decodes_.push_back(path);
    }
    wake_.notify_one();
}

void LateAudioPlayer::playNow(const PendingPlay& play) {
    const unsigned deviceId = device_->playEffect(play.path, play.loop, play.pitch, play.pan, play.gain);
    if (deviceId) deviceIds_[play.id] = deviceId;
}

void LateAudioPlayer::playWaiting(const std::string& path) {
    std::vector<PendingPlay> now;
    auto split = std::stable_partition(waiting_.begin(), waiting_.end(),
                                       [&path](const PendingPlay& p) { return p.path != path; });
    now.assign(split, waiting_.end());
    waiting_.erase(split, waiting_.end());
    for (const PendingPlay& play : now) playNow(play);
}

void LateAudioPlayer::preloadEffect(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string& path = pathOf(name);
    if (path.empty()) return;
    if (ready_ && !mixer_) {
        device_->preloadEffect(path);
        return;
    }
    if (!ready_) preloads_.push_back(path);
    wantDecoded(path, false);
}

unsigned LateAudioPlayer::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string& path = pathOf(name);
    if (path.empty()) return 0;
    const unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    const PendingPlay play{id, path, loop, pitch, pan, gain};
    if (ready_ && (!mixer_ || isDecoded(path))) {
        playNow(play);
        if (mixer_ && ++playsSincePrune_ >= kPruneEvery) {
            playsSincePrune_ = 0;
            for (auto it = deviceIds_.begin(); it != deviceIds_.end();) {
                it = mixer_->getChannelOf(it->second) < 0 ? deviceIds_.erase(it) : std::next(it);
            }
        }
        return deviceIds_.count(id) ? id : 0;
    }
    waiting_.push_back(play);
    wantDecoded(path, true);
    return id;
}

void LateAudioPlayer::stopEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto waiting = std::find_if(waiting_.begin(), waiting_.end(), [id](const PendingPlay& p) { return p.id == id; });
    if (waiting != waiting_.end()) {
        waiting_.erase(waiting);
        return;
    }
    auto it = deviceIds_.find(id);
    if (it == deviceIds_.end()) return;
    device_->stopEffect(it->second);
    deviceIds_.erase(it);
}

void LateAudioPlayer::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (ready_) device_->setEffectsVolume(volume);
}

float LateAudioPlayer::getEffectsVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_ ? device_->getEffectsVolume() : effectsVolume_;
}

void LateAudioPlayer::preloadBackgroundMusic(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string& path = pathOf(name);
    if (path.empty()) return;
    if (ready_) {
        device_->preloadBackgroundMusic(path);
    } else {
        musicPreloads_.push_back(path);
    }
}

void LateAudioPlayer::playBackgroundMusic(const std::string& name, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string& path = pathOf(name);
    if (ready_) {
        if (path.empty()) {
            device_->stopBackgroundMusic();  // a missing track still ends the one playing
        } else {
            device_->playBackgroundMusic(path, loop);
        }
        return;
    }
    musicPath_ = path;
    musicLoop_ = loop;
    musicPaused_ = false;
}

void LateAudioPlayer::stopBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ready_) {
        device_->stopBackgroundMusic();
    } else {
        musicPath_.clear();
    }
}

void LateAudioPlayer::pauseBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ready_) {
        device_->pauseBackgroundMusic();
    } else {
        musicPaused_ = true;
    }
}

void LateAudioPlayer::resumeBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ready_) {
        device_->resumeBackgroundMusic();
    } else {
        musicPaused_ = false;
    }
}

bool LateAudioPlayer::isBackgroundMusicPlaying() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_ ? device_->isBackgroundMusicPlaying() : !musicPath_.empty() && !musicPaused_;
}

void LateAudioPlayer::setBackgroundMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (ready_) device_->setBackgroundMusicVolume(volume);
}

float LateAudioPlayer::getBackgroundMusicVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_ ? device_->getBackgroundMusicVolume() : musicVolume_;
}

bool LateAudioPlayer::isReady() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_;
}

void LateAudioPlayer::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return ready_ && decodes_.empty() && decoding_.empty(); });
}

eng::AudioPlayer* LateAudioPlayer::getDevicePlayer() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_ ? device_.get() : nullptr;
}

std::unique_ptr<eng::AudioPlayer> createDesktopAudioInBackground() {
    return std::make_unique<LateAudioPlayer>(
        [](const eng::FileUtils* files) { return createDesktopAudio(files); });
}

}  // namespace desktop
