// Quitting: the current slot is committed (its store and its record in the
// slot list together), the log says what that last write did, and the game
// closes whether or not it reached the disk.
#include <gtest/gtest.h>

#include "desktop/host/DesktopHostPlatform.h"
#include "engine/store/UserDefaults.h"
#include "host/GameHost.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "tests/store/TestVfs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

GameHostConfig quitConfig(const TempFolder& data) {
    GameHostConfig config;
    config.resourcesDir = PETA_RESOURCES_DIR;
    config.dataDir = data.path();
    config.seeded = true;
    config.seed = 1;
    return config;
}

// The game launched on a fresh folder, with slot 0 chosen.
struct LaunchedOnSlotZero {
    TempFolder data;
    GameHost host{quitConfig(data), makeDesktopHostPlatform(data.path())};
    LaunchedOnSlotZero() {
        host.launch();
        host.advanceFrames(2);
        savChoose(0);
    }
};

TEST(GameHostQuit, ASaveThatFailsOnQuitIsLoggedAndTheGameStillCloses) {
    testvfs::install();
    LaunchedOnSlotZero game;
    GameHost& host = game.host;
    host.app().m_dtSav["COIN"] = "30";

    LogCapture log;
    testvfs::failWrites(true);
    host.quitWithSave();
    const bool written = host.userDefaults().waitUntilWritten();
    testvfs::failWrites(false);
    testvfs::reset();

    EXPECT_FALSE(written);
    EXPECT_TRUE(host.quitRequested());
    EXPECT_EQ(log.countContaining("[QUIT] saved"), 0u);
    EXPECT_GE(log.countContaining("the save of SAV_000 failed"), 1u);
}

// An earlier save failed and the disk is back: the quit's commit writes it
// all, and the log says it was saved.
TEST(GameHostQuit, AQuitAfterAnEarlierFailedSaveWaitsAndLogsWhatThisOneDid) {
    testvfs::install();
    LaunchedOnSlotZero game;
    GameHost& host = game.host;
    testvfs::failWrites(true);
    host.app().m_dtSav["COIN"] = "20";
    host.app().m_dtSav.save();
    ASSERT_FALSE(host.userDefaults().waitUntilWritten());
    testvfs::failWrites(false);
    testvfs::reset();

    host.app().m_dtSav["COIN"] = "30";
    LogCapture log;
    host.quitWithSave();
    EXPECT_TRUE(host.quitRequested());
    EXPECT_EQ(log.countContaining("[QUIT] saved SAV_000"), 1u);
    EXPECT_EQ(log.countContaining("failed"), 0u);
    EXPECT_NE(host.userDefaults().getStringForKey("SAV_000").find("COIN\t30\n"), std::string::npos);
}

// Quitting mid-stage commits as a clear does: the save list shows the coins
// and the time of the quit, not those of the last clear.
TEST(GameHostQuit, QuittingCommitsTheSlotRecordWithItsStore) {
    TempFolder data;
    const GameHostConfig config = quitConfig(data);
    {
        GameHost host(config, makeDesktopHostPlatform(config.dataDir));
        host.launch();
        host.advanceFrames(2);
        host.setDate("20270102101010");
        savChoose(0);
        host.app().m_dtSav["COIN"] = "26";
        savCommit();
        host.setDate("20270102111111");
        host.app().m_dtSav["COIN"] = "30";
        host.quitWithSave();
    }
    GameHost again(config, makeDesktopHostPlatform(config.dataDir));
    again.launch();
    dtaySavListLoad();
    EXPECT_EQ(again.app().m_savList[0].CN, "30");
    EXPECT_EQ(again.app().m_savList[0].DT, "20270102111111");
    EXPECT_NE(again.userDefaults().getStringForKey("SAV_000").find("COIN\t30\n"), std::string::npos);
}

}  // namespace
