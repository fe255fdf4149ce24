// The audio that gets ready in the background: what the game asks before the
// device is open is kept and carried out once it is, an effect asked for
// before its sound is decoded plays as soon as it is, and stopping it first
// cancels it. The device is SDL's dummy one, opened when the test says so.
#include "desktop/sdl/LateAudioPlayer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <future>
#include <memory>

#include "desktop/sdl/SdlAudioPlayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kStrike = "sound/strike1.m4a";
constexpr const char* kWall = "sound/se_wall_1.m4a";
constexpr const char* kMusic = "sound/BGM034-070512-nonbirimarutagoya.mp3";

class LateAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng::Director::getInstance()->getFileUtils()->setResourceRoot(PETA_RESOURCES_DIR);
    }
    void TearDown() override {
        audio_.reset();
        eng::Director::destroyInstance();
    }

    // A player whose device opens when open_ is set: the mixer on the dummy
    // driver, or with silent, the recording player.
    void makePlayer(bool silent = false) {
        audio_ = std::make_unique<desktop::LateAudioPlayer>(
            [this, silent](const eng::FileUtils* files) -> std::unique_ptr<eng::AudioPlayer> {
                open_.get_future().wait();
                if (silent) return std::make_unique<eng::RecordingAudioPlayer>();
                if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
                Mix_Init(MIX_INIT_OGG);
                if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return nullptr;
                return std::make_unique<desktop::SdlAudioPlayer>(files, true);
            });
    }
    void openDevice() {
        open_.set_value();
        audio_->waitUntilIdle();
        ASSERT_NE(audio_->getDevicePlayer(), nullptr);
    }

    std::promise<void> open_;
    std::unique_ptr<desktop::LateAudioPlayer> audio_;
};

TEST_F(LateAudioTest, WhatIsAskedBeforeTheDeviceOpensHappensOnceItIs) {
    makePlayer();
    audio_->preloadEffect(kWall);
    audio_->setEffectsVolume(0.25f);
    audio_->setBackgroundMusicVolume(0.5f);
    audio_->playBackgroundMusic(kMusic, true);
    const unsigned strike = audio_->playEffect(kStrike, true, 1, 0, 1);
    const unsigned cancelled = audio_->playEffect(kWall, true, 1, 0, 1);
    EXPECT_FALSE(audio_->isReady());
    EXPECT_NE(strike, 0u);
    EXPECT_NE(cancelled, strike);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying()) << "the music is on its way";
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 0.25f);
    audio_->stopEffect(cancelled);

    openDevice();
    EXPECT_EQ(Mix_Playing(-1), 1) << "the strike plays, the cancelled wall does not";
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio_->getDevicePlayer()->getEffectsVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio_->getDevicePlayer()->getBackgroundMusicVolume(), 0.5f);

    audio_->stopEffect(strike);
    EXPECT_EQ(Mix_Playing(-1), 0) << "our id reaches the play the device started";
    // Ready and decoded: a play starts at once.
    const unsigned wall = audio_->playEffect(kWall, false, 1, 0, 1);
    EXPECT_NE(wall, 0u);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(LateAudioTest, PausedMusicStaysPausedAndStoppedMusicNeverStarts) {
    makePlayer();
    audio_->playBackgroundMusic(kMusic, true);
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    openDevice();
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->stopBackgroundMusic();

    audio_.reset();  // closes the device
    open_ = std::promise<void>();
    makePlayer();
    audio_->playBackgroundMusic(kMusic, true);
    audio_->stopBackgroundMusic();
    openDevice();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(LateAudioTest, WithoutADeviceEverythingGoesToTheSilentPlayer) {
    makePlayer(true);
    audio_->preloadEffect(kWall);
    audio_->playEffect(kStrike, false, 1, 0, 1);
    openDevice();
    auto* silent = dynamic_cast<eng::RecordingAudioPlayer*>(audio_->getDevicePlayer());
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(silent->count("preloadEffect"), 1u);
    EXPECT_EQ(silent->count("playEffect"), 1u);
    EXPECT_NE(audio_->playEffect(kWall, false, 1, 0, 1), 0u);
    EXPECT_EQ(silent->count("playEffect"), 2u);
}

TEST_F(LateAudioTest, AnEffectTheMixerFreedIsDecodedAgainAndPlays) {
    makePlayer();
    // The longest effects, together past the mixer's budget of decoded sound.
    const char* effects[] = {"sound/bgm_gameover_1.m4a", "sound/ME011-090610-fanfare02-wav.m4a",
                             "sound/fall02.m4a", "sound/arasuji_10.m4a", "sound/lion2.m4a",
                             "sound/monster7.m4a"};
    for (const char* name : effects) audio_->preloadEffect(name);
    openDevice();
    auto* mixer = dynamic_cast<desktop::SdlAudioPlayer*>(audio_->getDevicePlayer());
    ASSERT_NE(mixer, nullptr);
    const std::string freed =
        eng::Director::getInstance()->getFileUtils()->fullPathForFilename("sound/bgm_gameover_1.ogg");
    ASSERT_FALSE(mixer->hasEffect(freed));

    EXPECT_NE(audio_->playEffect(effects[0], false, 1, 0, 1), 0u);
    audio_->waitUntilIdle();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(LateAudioTest, ASoundWithoutAFileIsNeitherWaitedForNorPlayed) {
    makePlayer();
    EXPECT_EQ(audio_->playEffect("sound/none.m4a", false, 1, 0, 1), 0u);
    openDevice();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
