// The SDL2_mixer player on SDL's dummy audio device (it mixes in real time
// but plays nowhere), with the game's Ogg files; and the desktop factory's
// silent fallback.
#include "desktop/sdl/SdlAudioPlayer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/base/Log.h"

namespace {

// Only the last dot of the last path part starts an extension. In "bgm.tar.mp3" just ".mp3" is
// swapped, the dot in the folder "sound.d" doesn't count, and a leading dot as in ".hidden"
// belongs to the name, so ".ogg" is appended there.
TEST(OggNameFor, ReplacesTheExtensionOfTheLastPathPart) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"sound/strike1.m4a", "sound/strike1.ogg"},
        {"sound/strike1.ogg", "sound/strike1.ogg"},
        {"bgm.tar.mp3", "bgm.tar.ogg"},
        {"sound.d/strike1", "sound.d/strike1.ogg"},
        {"sound/.hidden", "sound/.hidden.ogg"},
    };
    for (const auto& c : cases) EXPECT_EQ(desktop::oggNameFor(c.first), c.second) << c.first;
}

// The mixer is opened once for the suite, while files_ and player_ are built anew for each test.
// Each player is therefore destroyed while the mixer is still open, and volumes set on it in one
// test don't carry over in its own fields to the next.
class MixerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to come before SDL_InitSubSystem, which picks the driver; the final 1 replaces a
        // value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        // Closes in the reverse order of SetUpTestSuite: device, decoders, then the SDL subsystem
        // beneath them.
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Declared before player_, which is given its address: members are built in this order and
    // destroyed in reverse, so the player never outlives it.
    eng::FileUtils files_{PETA_RESOURCES_DIR};
    desktop::SdlAudioPlayer player_{&files_};
};

constexpr const char* kStrike = "sound/strike1.m4a";
constexpr const char* kWall = "sound/se_wall_1.m4a";

TEST_F(MixerTest, EachPlayHasItsOwnIdAndStopsOnlyItself) {
    const unsigned strike = player_.playEffect(kStrike, true, 1, 0, 1);
    const unsigned wall = player_.playEffect(kWall, true, 1, 0, 1);
    // 0 is the id of an effect that could not be played, as the missing-sound test below shows.
    ASSERT_NE(strike, 0u);
    ASSERT_NE(wall, 0u);
    EXPECT_NE(strike, wall);
    // Looked up before stopping, because a stopped id maps to -1 and the channel could no longer
    // be queried.
    const int strikeChannel = player_.getChannelOf(strike);
    const int wallChannel = player_.getChannelOf(wall);
    ASSERT_GE(strikeChannel, 0);
    ASSERT_GE(wallChannel, 0);
    EXPECT_NE(strikeChannel, wallChannel);

    player_.stopEffect(strike);
    EXPECT_FALSE(Mix_Playing(strikeChannel));
    EXPECT_EQ(player_.getChannelOf(strike), -1);
    EXPECT_TRUE(Mix_Playing(wallChannel));
    player_.stopEffect(wall);
    EXPECT_FALSE(Mix_Playing(wallChannel));
}

TEST_F(MixerTest, StoppingAnEndedIdSparesTheEffectNowOnItsChannel) {
    const unsigned first = player_.playEffect(kStrike, true, 1, 0, 1);
    const int channel = player_.getChannelOf(first);
    ASSERT_GE(channel, 0);
    // Halting through the mixer itself bypasses stopEffect, so the player still gets no request to
    // forget the first id.
    Mix_HaltChannel(channel);  // as if it had ended by itself
    const unsigned second = player_.playEffect(kWall, true, 1, 0, 1);
    // The test means something only if both effects used the same channel, hence an assertion that
    // ends the test.
    ASSERT_EQ(player_.getChannelOf(second), channel) << "the mixer takes the lowest free channel";

    // The old id must not be resolved to its former channel, or this call would silence the second
    // effect.
    player_.stopEffect(first);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_EQ(player_.getChannelOf(second), channel);
    player_.stopEffect(second);
    EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(MixerTest, VolumesScaleToTheMixerRange) {
    player_.setEffectsVolume(0.5f);
    const unsigned full = player_.playEffect(kStrike, true, 1, 0, 1);
    const unsigned half = player_.playEffect(kStrike, true, 1, 0, 0.5f);
    // Passing -1 reads the volume without changing it. The overall volume and the effect's own
    // gain multiply: 0.5 × 1 × 128 = 64, and 0.5 × 0.5 × 128 = 32 for the other.
    EXPECT_EQ(Mix_Volume(player_.getChannelOf(full), -1), 64);
    EXPECT_EQ(Mix_Volume(player_.getChannelOf(half), -1), 32);
    player_.setEffectsVolume(1.0f);  // playing effects follow
    EXPECT_EQ(Mix_Volume(player_.getChannelOf(full), -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(player_.getChannelOf(half), -1), 64);
    // Values above 1 are clamped, so the getter reports 1 and not 3.
    player_.setEffectsVolume(3.0f);
    EXPECT_FLOAT_EQ(player_.getEffectsVolume(), 1.0f);

    player_.setBackgroundMusicVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    EXPECT_FLOAT_EQ(player_.getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(player_.getEffectsVolume(), 1.0f) << "separate volumes";
}

TEST_F(MixerTest, MusicPlaysPausesResumesAndStops) {
    const std::string music = "sound/BGM034-070512-nonbirimarutagoya.mp3";
    player_.preloadBackgroundMusic(music);
    EXPECT_FALSE(player_.isBackgroundMusicPlaying());
    player_.playBackgroundMusic(music, true);
    EXPECT_TRUE(player_.isBackgroundMusicPlaying());
    player_.pauseBackgroundMusic();
    // Paused counts as not playing. Mix_PlayingMusic alone would not tell, since it ignores the
    // paused state.
    EXPECT_FALSE(player_.isBackgroundMusicPlaying());
    player_.resumeBackgroundMusic();
    EXPECT_TRUE(player_.isBackgroundMusicPlaying());
    player_.stopBackgroundMusic();
    EXPECT_FALSE(player_.isBackgroundMusicPlaying());
}

// Preloading, playing as an effect and playing as music all ask for the same absent file, yet one
// line is logged in total. That line names the .ogg file looked for, not the .m4a name passed in.
TEST_F(MixerTest, AMissingSoundPlaysNothingAndIsReportedOnce) {
    std::vector<std::string> lines;
    eng::LogSink previous = eng::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    player_.preloadEffect("sound/none.m4a");
    EXPECT_EQ(player_.playEffect("sound/none.m4a", false, 1, 0, 1), 0u);
    player_.playBackgroundMusic("sound/none.m4a", true);
    EXPECT_FALSE(player_.isBackgroundMusicPlaying());
    // The sink holds a reference to the local lines, so it is replaced before the assertions: a
    // failing ASSERT returns at once and would leave it dangling.
    eng::setLogSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("sound/none.ogg"), std::string::npos) << lines[0];
}

// The longest effects first: together they are past the decoded budget.
const std::vector<std::string> kLongEffects = {
    "sound/bgm_gameover_1.m4a", "sound/ME011-090610-fanfare02-wav.m4a", "sound/fall02.m4a",
    "sound/arasuji_10.m4a",     "sound/lion2.m4a",                       "sound/monster7.m4a",
};

TEST_F(MixerTest, DecodedEffectsStayInTheBudgetAndAFreedOnePlaysAgain) {
    for (const std::string& name : kLongEffects) {
        player_.preloadEffect(name);
        EXPECT_LE(player_.getDecodedBytes(), desktop::SdlAudioPlayer::kDecodedBudget) << name;
    }
    const std::string& first = kLongEffects.front();
    EXPECT_FALSE(player_.hasEffect(first)) << "the least recently used goes first";
    EXPECT_TRUE(player_.hasEffect(kLongEffects.back()));

    const unsigned id = player_.playEffect(first, false, 1, 0, 1);
    EXPECT_NE(id, 0u);
    EXPECT_GE(player_.getChannelOf(id), 0);
    EXPECT_TRUE(player_.hasEffect(first));
    EXPECT_LE(player_.getDecodedBytes(), desktop::SdlAudioPlayer::kDecodedBudget);
    player_.stopEffect(id);
}

TEST_F(MixerTest, AnEffectStillPlayingIsNeverFreed) {
    const std::string& looped = kLongEffects.front();
    const unsigned id = player_.playEffect(looped, true, 1, 0, 1);
    for (const std::string& name : kLongEffects) player_.preloadEffect(name);
    EXPECT_TRUE(player_.hasEffect(looped));
    EXPECT_GE(player_.getChannelOf(id), 0) << "it plays on";
    player_.stopEffect(id);
}

TEST(DesktopAudio, WithoutADeviceTheGameRunsOnSilently) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> lines;
    eng::LogSink previous = eng::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    std::unique_ptr<eng::AudioPlayer> audio = desktop::createDesktopAudio();
    eng::setLogSink(previous);
    ASSERT_NE(audio, nullptr);
    // The cast gives null for another player type, so this proves the fallback was chosen. Its
    // playEffect still hands out a nonzero id, so callers see no failure.
    EXPECT_NE(dynamic_cast<eng::RecordingAudioPlayer*>(audio.get()), nullptr);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_NE(audio->playEffect("sound/strike1.m4a", false, 1, 0, 1), 0u);
}

}  // namespace
