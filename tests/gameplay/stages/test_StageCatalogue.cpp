// The stage catalogue and the stage switch: the stored ids in play order (as
// the stage data give them to the stage table), that start function n plays
// stage n, and the ending branch past the last stage.
#include "gameplay/StageCatalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "StageHarness.h"
#include "rules/StageDefs.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"

namespace {

TEST(StageCatalogue, PlayOrderIdsAndClasses) {
    struct Entry {
        const char* id;
        const char* cls;
    } const order[] = {
        {"stg_f_1", "SceneGameFirst1"},        {"stg_f_2", "SceneGameFirst2"},
        {"stg_f_3", "SceneGameFirst3"},        {"stg_c_c", "SceneGameCristalC"},
        {"stg_c_1", "SceneGameCristal1"},      {"stg_c_2", "SceneGameCristal2"},
        {"stg_c_naruto", "SceneGameCristalNaruto"}, {"stg_c_3", "SceneGameCristal3"},
        {"stg_c_4", "SceneGameCristal4"},      {"stg_c_5", "SceneGameCristal5"},
        {"stg_c_maze", "SceneGameCristalMaze"}, {"stg_c_toi", "SceneGameCristalToi"},
        {"stg_c_manji", "SceneGameCristalManji"}, {"stg_c_trash", "SceneGameCristalTrash"},
    };
    StageHarness h;
    ASSERT_EQ(h.app().m_stageInfo.size(), 14u) << "datInit fills the stage table";
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        const Entry& e = order[n - 1];
        EXPECT_STREQ(h.app().m_stageInfo[n - 1].id, e.id);
        EXPECT_EQ(savGetKeyStr(n, "C"), std::string(e.id) + ":C");
        SceneGame* game = h.start(n);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(h.screenName(), e.cls);
        EXPECT_EQ(h.app().m_stgNo, n);
        EXPECT_EQ(game->m_ssMapFile, stageDef(n)->ssMapFile);
    }
}

TEST(StageCatalogue, SeventhIsTheSpiral) {
    StageHarness h;
    h.start(7);
    EXPECT_EQ(h.screenName(), "SceneGameCristalNaruto");
    EXPECT_EQ(h.game()->m_ssMapFile, "image/cristal_naruto.tmx");
}

TEST(StageCatalogue, PastTheLastStageCountsIntoTheEnding) {
    StageHarness h;
    h.setValue("COIN", "12");
    for (const char* expected : {"1", "2"}) {
        h.app().m_stgNo = 14;
        h.start(15);
        EXPECT_EQ(h.screenName(), "SceneEnding");
        EXPECT_EQ(h.app().m_stgNo, 1);
        EXPECT_EQ(h.value("ALLCLEA"), expected);
        EXPECT_NE(h.stored("SAV_000").find(std::string("ALLCLEA\t") + expected + "\n"), std::string::npos)
            << "the slot store is saved";
    }
    // A save without a commit: the slot list keeps its coin copy.
    EXPECT_EQ(h.app().m_curSav->CN, "");
}

TEST(StageCatalogue, AnyNumberOutsideTheTableIsTheEnding) {
    StageHarness h;
    int passes = 0;
    for (int n : {0, -3, 99}) {
        h.start(n);
        ++passes;
        EXPECT_EQ(h.screenName(), "SceneEnding") << n;
        EXPECT_EQ(h.app().m_stgNo, 1);
        EXPECT_EQ(h.value("ALLCLEA"), std::to_string(passes));
    }
}

TEST(StageCatalogue, EndingCountStopsAtItsLargestValue) {
    StageHarness h;
    h.setValue("ALLCLEA", "4294967295");
    h.start(15);
    EXPECT_EQ(h.value("ALLCLEA"), "4294967295") << "never wraps back to \"not cleared\"";
}

}  // namespace
