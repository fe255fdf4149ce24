// Quitting when the save cannot be written: the failure is logged, nothing
// claims the slot was saved, and the game still closes.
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

TEST(GameHostQuit, ASaveThatFailsOnQuitIsLoggedAndTheGameStillCloses) {
    testvfs::install();
    TempFolder data;
    GameHostConfig config;
    config.resourcesDir = PETA_RESOURCES_DIR;
    config.dataDir = data.path();
    config.seeded = true;
    config.seed = 1;
    GameHost host(config, makeDesktopHostPlatform(config.dataDir));
    host.launch();
    host.advanceFrames(2);
    savChoose(0);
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

}  // namespace
