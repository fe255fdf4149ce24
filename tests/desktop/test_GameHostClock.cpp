// The host's game clock: in headless runs the sound manager's repeat guard
// counts the frames advanced, so a script asks for the same sounds however
// fast or slow the machine runs it.
#include <gtest/gtest.h>

#include <memory>

#include "desktop/host/DesktopHostPlatform.h"
#include "engine/audio/RecordingAudioPlayer.h"
#include "host/GameHost.h"
#include "store/GameApp.h"
#include "tests/support/TempFolder.h"

namespace {

const char* const kSound = "sound/strike1.m4a";

TEST(GameHostClock, TheSoundRepeatGuardCountsGameTime) {
    TempFolder data;
    GameHostConfig config;
    config.resourcesDir = PETA_RESOURCES_DIR;
    config.dataDir = data.path();
    config.seeded = true;
    config.seed = 1;
    config.gameClockSounds = true;
    auto audio = std::make_unique<eng::RecordingAudioPlayer>();
    eng::RecordingAudioPlayer* recorded = audio.get();
    GameHost host(config, makeDesktopHostPlatform(config.dataDir), std::move(audio));
    host.launch();
    host.advanceFrames(60);
    EXPECT_EQ(host.gameMilliseconds(), 1000u);

    GameApp& app = host.app();
    const size_t before = recorded->count("playEffect", kSound);
    app.sndPlaySnd(kSound);
    host.advanceFrames(3);  // 50 ms later: inside the guard, however long the frames took
    app.sndPlaySnd(kSound);
    host.advanceFrames(4);  // 116 ms after the first
    app.sndPlaySnd(kSound);
    EXPECT_EQ(recorded->count("playEffect", kSound) - before, 2u);
}

}  // namespace
