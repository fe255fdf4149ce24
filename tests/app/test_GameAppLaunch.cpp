// Start-up through the headless host, on a real store file in a fresh data
// folder: what the first launch leaves in memory, the exact bytes stored
// after a volume step and after choosing a slot, and that they survive a
// restart.
#include <gtest/gtest.h>

#include <memory>

#include "desktop/host/DesktopHostPlatform.h"
#include "host/GameHost.h"
#include "platform/AppPlatform.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "tests/platform/FakeBridge.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// Starts the app through GameHost, once or twice per test, over one temporary folder, and compares
// its members and stored strings with exact values. launch() plays the part of a process start:
// what a second app knows of the first must have come through the folder. The bridge is set before
// any launch, gives a fixed date so that stored records can be compared byte for byte, and is
// unset only after the host is gone.
const char* const kDate = "20150321093015";
const std::string kFreeLine = "ID\t\tNM\t00\tCN\t00\tDT\t00\n";

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        bridge_.date = kDate;
        AppPlatform::setBridge(&bridge_);
    }
    void TearDown() override {
        host_.reset();
        AppPlatform::setBridge(nullptr);
    }

    GameApp& launch() {
        host_.reset();
        host_ = std::make_unique<GameHost>(GameHostConfig{PETA_RESOURCES_DIR, folder_.path(), "en", kDate},
                                           makeDesktopHostPlatform(folder_.path()));
        host_->launch();
        return host_->app();
    }
    std::string stored(const std::string& key) { return host_->userDefaults().getStringForKey(key); }

    TempFolder folder_;
    FakeBridge bridge_;
    std::unique_ptr<GameHost> host_;
};

TEST_F(LaunchTest, FirstLaunchLoadsDefaultsSlotsAndCardMaster) {
    GameApp& app = launch();
    EXPECT_EQ(app.m_dtmgr.keys().size(), 8u);
    EXPECT_EQ(app.m_dtmgr["SND_VOL"], "3");
    EXPECT_EQ(app.m_dtmgr["BGM_VOL"], "3");
    EXPECT_EQ(app.m_dtmgr["SND_OFF"], "");
    EXPECT_EQ(stored("DT_MGR"), "");

    ASSERT_EQ(app.m_savList.size(), 5u);
    for (const SavList& record : app.m_savList) EXPECT_TRUE(record.ID.empty());

    EXPECT_EQ(app.m_jsMaster.size(), 24u);
    EXPECT_EQ(app.m_stageInfo.size(), 14u);
}

TEST_F(LaunchTest, VolumeStepStoresTheSettingsTextAtOnce) {
    launch().sndBgmUp();
    // One step up from the default 3 stores BGM_VOL as 4 and BGM_OFF as 0. Settings without a
    // value still get their line, in the order of declaration.
    const std::string expected =
        "SND_OFF\t\nSND_VOL\t3\nBGM_OFF\t0\nBGM_VOL\t4\nLEVEL\t\nLEVEL_PLAY\t\nTYPE\t\nALLCLEA\t\n";
    EXPECT_EQ(stored("DT_MGR"), expected);

    GameApp& again = launch();
    EXPECT_EQ(stored("DT_MGR"), expected);
    unsigned long level = 0, max = 0;
    again.sndBgmGet(level, max);
    EXPECT_EQ(level, 4u);
}

TEST_F(LaunchTest, ChoosingSlotTwoStoresItsRecordAndSurvivesARestart) {
    launch();
    savChoose(2);
    // Slots count from 0, so slot 2 is the third of five lines. The long run of digits is kDate
    // character by character in hex, '2' as 32 and '0' as 30, closed by 00.
    const std::string expected = kFreeLine + kFreeLine +
                                 "ID\tSAV_002\tNM\t00\tCN\t00\tDT\t323031353033323130393330313500\n" +
                                 kFreeLine + kFreeLine;
    EXPECT_EQ(stored("DT_AY_SVLIST"), expected);
    EXPECT_EQ(stored("SAV_002"), "");

    // The value comes back by two ways after the restart: in the slot list as soon as the app is
    // launched, and in m_dtSav once the slot is chosen again.
    host_->app().m_dtSav["COIN"] = "120";
    savCommit();
    GameApp& again = launch();
    EXPECT_EQ(again.m_savList[2].ID, "SAV_002");
    EXPECT_EQ(again.m_savList[2].CN, "120");
    EXPECT_EQ(again.m_savList[2].DT, kDate);
    savChoose(2);
    EXPECT_EQ(again.m_dtSav["COIN"], "120");
}

}  // namespace
