#include "desktop/sdl/SdlAudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "desktop/sdl/SdlFiles.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace desktop {

std::string oggNameFor(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    const size_t dot = name.find_last_of('.');
    // Only a dot inside the last path part counts as an extension: "se/tap.wav" becomes
    // "se/tap.ogg", while "v1.2/tap" becomes "v1.2/tap.ogg". A dot right after the slash does not
    // count either.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? name.substr(0, dot) : name) + ".ogg";
}

namespace {

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64; values outside 0 to 1 are clamped first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioPlayer::SdlAudioPlayer(const eng::FileUtils* files, bool ownsDevice)
    : files_(files), ownsDevice_(ownsDevice) {
    const int channels = Mix_AllocateChannels(kChannels);
    // The mixer may grant fewer channels than asked for, so the table follows the number it
    // returns.
    channels_.resize(static_cast<size_t>(std::max(channels, 0)));
}

SdlAudioPlayer::~SdlAudioPlayer() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : effects_) {
        if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
    }
    for (auto& entry : music_) {
        if (entry.second) Mix_FreeMusic(entry.second);
    }
    if (ownsDevice_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string SdlAudioPlayer::pathFor(const std::string& name) {
    const std::string ogg = oggNameFor(name);
    // Without its own file utilities the player asks the Director at each lookup, so it can be
    // created before resources are set up.
    const eng::FileUtils* files = files_ ? files_ : eng::Director::getInstance()->getFileUtils();
    std::string path = files->fullPathForFilename(ogg);
    // Effects and music share this record, so a missing name is logged once however often it is
    // requested.
    if (path.empty() && !reported_[name]) {
        reported_[name] = true;
        eng::debugLog("audio: no sound file \"%s\" for \"%s\"", ogg.c_str(), name.c_str());
    }
    return path;
}

Mix_Chunk* SdlAudioPlayer::effectFor(const std::string& name) {
    auto it = effects_.find(name);
    if (it != effects_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.chunk;
    }
    const std::string path = pathFor(name);
    Mix_Chunk* chunk = path.empty() ? nullptr : decodeEffect(path);
    keepEffect(name, chunk);
    return chunk;
}

void SdlAudioPlayer::keepEffect(const std::string& name, Mix_Chunk* chunk) {
    effects_[name] = Effect{chunk, ++uses_};
    if (chunk) decodedBytes_ += chunk->alen;
    while (decodedBytes_ > kDecodedBudget) {
        auto oldest = effects_.end();
        for (auto it = effects_.begin(); it != effects_.end(); ++it) {
            if (!it->second.chunk || it->first == name || isPlaying(it->second.chunk)) continue;
            if (oldest == effects_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == effects_.end()) break;  // all that is left is playing
        decodedBytes_ -= oldest->second.chunk->alen;
        Mix_FreeChunk(oldest->second.chunk);
        effects_.erase(oldest);
    }
}

bool SdlAudioPlayer::isPlaying(const Mix_Chunk* chunk) const {
    for (size_t channel = 0; channel < channels_.size(); ++channel) {
        const int c = static_cast<int>(channel);
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
    }
    return false;
}

Mix_Chunk* SdlAudioPlayer::decodeEffect(const std::string& path) {
    Mix_Chunk* chunk = loadEffectFile(path);
    if (!chunk) eng::warningLog("audio: cannot load \"%s\": %s", path.c_str(), Mix_GetError());
    return chunk;
}

void SdlAudioPlayer::adoptEffect(const std::string& name, Mix_Chunk* chunk) {
    if (effects_.count(name)) {
        if (chunk) Mix_FreeChunk(chunk);  // it has one already
        return;
    }
    keepEffect(name, chunk);
}

Mix_Music* SdlAudioPlayer::musicFor(const std::string& name) {
    auto it = music_.find(name);
    if (it != music_.end()) return it->second;
    const std::string path = pathFor(name);
    Mix_Music* music = path.empty() ? nullptr : loadMusicFile(path);
    if (!path.empty() && !music) eng::debugLog("audio: cannot load \"%s\": %s", path.c_str(), Mix_GetError());
    music_[name] = music;
    return music;
}

void SdlAudioPlayer::preloadEffect(const std::string& name) { effectFor(name); }

unsigned SdlAudioPlayer::playEffect(const std::string& name, bool loop, float /*pitch*/, float pan, float gain) {
    Mix_Chunk* chunk = effectFor(name);
    if (!chunk) return 0;
    // Channel -1 asks for any free channel, and the call returns -1 when none is available; the
    // effect is then dropped with id 0.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= channels_.size()) return 0;

    ChannelUse& use = channels_[static_cast<size_t>(channel)];
    // The channel's earlier effect has ended; its id no longer reaches it.
    if (use.id) idChannels_.erase(use.id);
    const unsigned id = nextId_++;
    // Zero is the result for "nothing played", so a wrapped counter skips it.
    if (nextId_ == 0) nextId_ = 1;
    use.id = id;
    use.gain = std::max(gain, 0.0f);
    idChannels_[id] = channel;
    applyChannelVolume(channel);
    // Panning only lowers the far side: 0.5 gives left 128 and right 255, and -1 gives left 255
    // and right 0.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255.0f * (p > 0.0f ? 1.0f - p : 1.0f)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * (p < 0.0f ? 1.0f + p : 1.0f)));
    Mix_SetPanning(channel, left, right);
    return id;
}

void SdlAudioPlayer::stopEffect(unsigned id) {
    auto it = idChannels_.find(id);
    if (it == idChannels_.end()) return;
    const int channel = it->second;
    idChannels_.erase(it);
    ChannelUse& use = channels_[static_cast<size_t>(channel)];
    // The halt applies to a whole channel, so it must not happen if another effect has taken that
    // channel over.
    if (use.id != id) return;
    use.id = 0;
    Mix_HaltChannel(channel);
}

int SdlAudioPlayer::getChannelOf(unsigned id) const {
    auto it = idChannels_.find(id);
    if (it == idChannels_.end()) return -1;
    const int channel = it->second;
    // An effect that ends by itself leaves its table entries behind, so the mixer is asked as
    // well.
    if (channels_[static_cast<size_t>(channel)].id != id || !Mix_Playing(channel)) return -1;
    return channel;
}

void SdlAudioPlayer::applyChannelVolume(int channel) {
    // The product is clamped, not the gain: volume 0.5 with gain 1.5 gives 0.75, mixer volume 96.
    Mix_Volume(channel, mixerVolume(effectsVolume_ * channels_[static_cast<size_t>(channel)].gain));
}

void SdlAudioPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (size_t channel = 0; channel < channels_.size(); ++channel) applyChannelVolume(static_cast<int>(channel));
}

void SdlAudioPlayer::preloadBackgroundMusic(const std::string& name) { musicFor(name); }

void SdlAudioPlayer::playBackgroundMusic(const std::string& name, bool loop) {
    Mix_Music* music = musicFor(name);
    Mix_HaltMusic();
    currentMusic_ = nullptr;
    if (!music) return;
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
        eng::warningLog("audio: cannot play \"%s\": %s", name.c_str(), Mix_GetError());
        return;
    }
    currentMusic_ = music;
}

void SdlAudioPlayer::stopBackgroundMusic() {
    Mix_HaltMusic();
    currentMusic_ = nullptr;
}

void SdlAudioPlayer::pauseBackgroundMusic() { Mix_PauseMusic(); }

void SdlAudioPlayer::resumeBackgroundMusic() { Mix_ResumeMusic(); }

bool SdlAudioPlayer::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic stays true for paused music, hence the separate pause test.
    return currentMusic_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlAudioPlayer::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

namespace {

std::unique_ptr<eng::AudioPlayer> silentAudio(const char* reason) {
    eng::debugLog("audio: no audio device (%s); the game runs silently", reason);
    return std::make_unique<eng::RecordingAudioPlayer>();
}

}  // namespace

std::unique_ptr<eng::AudioPlayer> createDesktopAudio(const eng::FileUtils* files) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::strcmp(driver, "dummy") == 0) return silentAudio("SDL_AUDIODRIVER is dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silentAudio(SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::unique_ptr<eng::AudioPlayer> silent = silentAudio(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent;
    }
    return std::make_unique<SdlAudioPlayer>(files, true);
}

}  // namespace desktop
