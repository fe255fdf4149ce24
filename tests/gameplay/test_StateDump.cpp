// The driver's dump while a gameplay scene runs: the board fields read from
// the running scene.
#include <gtest/gtest.h>

#include "GameplayHarness.h"
#include "desktop/driver/StateDump.h"

TEST(StateDump, GameplayFieldsFollowTheRunningScene) {
    GameplayHarness h;
    DevStageSetup setup;
    setup.posHero = PosEx(5, 3);
    setup.lDir = kDirUp;
    // Rocks and coins are given out of order on purpose: the dump lists them by column, so (2, 2)
    // comes before (5, 4) and (3, 2) before (7, 7).
    setup.aryRock = {PosEx(5, 4), PosEx(2, 2)};
    setup.aryCoin = {PosEx(7, 7), PosEx(3, 2)};
    setup.posGoal = PosEx(8, 8);
    SceneGameDev* game = h.start(setup);
    ASSERT_NE(game, nullptr);
    std::string dump = dumpStateJson(h.host());
    // The checks look for pieces of text, so the order of fields is free, but a space after a
    // colon or comma would break them.
    EXPECT_NE(dump.find("\"status\":1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"pause\":false"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"hero\":[5,3]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"dir\":1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"lives\":5"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"held\":null"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"goal\":[8,8]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"objects\":[[2,2,1,0,0],[5,4,1,0,0]]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"coins\":[[3,2],[7,7]]"), std::string::npos) << dump;

    // The hero on (5, 3) faces up, so the rock on (5, 4) is the one caught, and held changes from
    // null to that cell.
    game->menuCallbackCatch(nullptr);
    // The finger stays down while the state is dumped, since a release would set the key back to
    // 0.
    h.host().touchDown(1, 192, 53.3f);  // hold Back
    dump = dumpStateJson(h.host());
    EXPECT_NE(dump.find("\"held\":[5,4]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"key\":4"), std::string::npos) << dump;
}
