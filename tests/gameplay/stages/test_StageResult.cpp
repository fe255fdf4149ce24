// Winning and losing a stage: the base clear test, the clear bookkeeping and
// its commit, the result button rows and their timing, where each result
// button leads, the hero's fall and the interstitial of every even draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageHarness.h"
#include "engine/platform/Random.h"
#include "engine/scene/Menu.h"
#include "store/DtAy.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/Chara.h"
#include "widgets/LayoutGrid.h"

namespace {

uint32_t spread(int k) { return static_cast<uint32_t>(k + 1) * 2654435761u; }

std::vector<std::string> texts(const std::vector<eng::MenuItem*>& items) {
    std::vector<std::string> out;
    for (const eng::MenuItem* item : items) out.push_back(StageHarness::itemText(*item));
    return out;
}

// Wins the running stage as the end of a step does.
void win(SceneGame& game) {
    game.m_lStatus = kStatusWon;
    game.eventComplete();
    game.effectComplete();
}

TEST(StageResult, BaseClearTest) {
    StageHarness h;
    SceneGame* first = h.start(1);
    EXPECT_FALSE(first->isClear());
    first->m_posYB = PosEx(5, 8);
    EXPECT_TRUE(first->isClear()) << "stage 1: the hero on the goal";
    first->m_lStatus = kStatusLost;
    EXPECT_FALSE(first->isClear()) << "never after a game over";

    SceneGame* rock = h.start(5);
    rock->m_posYB = PosEx(2, 8);
    EXPECT_FALSE(rock->isClear()) << "stage 5: the hero on the pedestal is not enough";
    ObjectEx moved = rock->m_mapObject.begin()->second;
    rock->m_mapObject.clear();
    moved.pos = PosEx(2, 8);
    rock->m_mapObject[moved.pos] = moved;
    rock->m_posYB = PosEx(2, 7);
    rock->m_pCatch = &rock->m_mapObject[moved.pos];
    EXPECT_TRUE(rock->isClear()) << "the rock on it, even while held";
}

TEST(StageResult, WalkingOntoTheGoalCommitsTheClear) {
    StageHarness h;
    SceneGame* game = h.start(1);
    ASSERT_EQ(game->m_posYB, PosEx(5, 2));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(h.step(static_cast<int32_t>(PadMove::Front)));
    EXPECT_EQ(game->m_lStatus, kStatusWon);
    EXPECT_EQ(h.value("stg_f_1:C"), "1");
    const std::string stored = h.stored("SAV_000");
    EXPECT_NE(stored.find("stg_f_1:C\t1\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("COIN\t" + h.value("COIN") + "\n"), std::string::npos);
    EXPECT_EQ(h.app().m_curSav->CN, h.value("COIN")) << "the slot list copies the balance";
    EXPECT_EQ(h.app().m_curSav->DT, "20240102030405");
    EXPECT_NE(h.stored("DT_AY_SVLIST").find(encSs("20240102030405")), std::string::npos);
    EXPECT_EQ(texts(h.buttons()), (std::vector<std::string>{"HOME", "STAGE\r\nSELECT", "NEXT"}));

    game->eventComplete();
    EXPECT_EQ(h.value("stg_f_1:C"), "2") << "every completion counts";
}

// A stored count of any value other than 0 starts the stage as a replay;
// the clear then stores a count that still reads as one, however damaged the
// count was.
TEST(StageResult, AClearStoresACountOfAtLeastOne) {
    struct Case { const char* before; const char* after; };
    const Case cases[] = {{"", "1"},   {"0", "1"},  {"1", "2"},         {"-1", "1"},
                          {"-2", "1"}, {"x", "1"},  {"-2147483648", "1"}, {"2147483647", "2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        StageHarness h;
        h.setValue("stg_f_1:C", c.before);
        SceneGame* game = h.start(1);
        ASSERT_NE(game, nullptr);
        win(*game);
        EXPECT_EQ(h.value("stg_f_1:C"), c.after);
        EXPECT_NE(h.stored("SAV_000").find(std::string("stg_f_1:C\t") + c.after + "\n"), std::string::npos);
    }
}

TEST(StageResult, ResultRows) {
    struct Case {
        int stage;
        const char* allClear;
        std::vector<std::string> buttons;
        int columns;
        std::vector<int> column;
    } const cases[] = {
        {13, "", {"HOME", "STAGE\r\nSELECT", "NEXT"}, 3, {0, 1, 2}},
        {14, "", {"OK"}, 3, {1}},
        {14, "0", {"OK"}, 3, {1}},
        {14, "1", {"HOME", "STAGE\r\nSELECT"}, 2, {0, 1}},
        {14, "5", {"HOME", "STAGE\r\nSELECT"}, 2, {0, 1}},
    };
    StageHarness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " ALLCLEA=\"" + c.allClear + "\"");
        SceneGame* game = h.start(c.stage);
        h.setValue("ALLCLEA", c.allClear);
        win(*game);
        EXPECT_FALSE(game->m_pLayerBtn->isVisible());
        const std::vector<eng::MenuItem*> items = h.buttons();
        ASSERT_EQ(texts(items), c.buttons);
        h.seconds(2.5);
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_FLOAT_EQ(items[i]->getPosition().x, getGlidPos(640, c.columns, c.column[i]));
            EXPECT_FLOAT_EQ(items[i]->getPosition().y, 110.0f);
        }
        EXPECT_EQ(game->m_pYB->m_lDir, kDirDown);
        EXPECT_EQ(game->m_pYB->getPosition(), eng::Vec2(320, 224));
    }
}

TEST(StageResult, StageNumberOutsideTheTableTakesTheLastStageRow) {
    StageHarness h;
    SceneGame* game = h.start(3);
    h.app().m_stgNo = 0;
    game->m_lStatus = kStatusWon;
    game->effectComplete();
    EXPECT_EQ(texts(h.buttons()), std::vector<std::string>{"OK"});
}

// The frame at which each button leaves its place below the screen.
std::vector<int> jumpStarts(StageHarness& h, const std::vector<eng::MenuItem*>& items) {
    std::vector<int> starts(items.size(), -1);
    for (int frame = 1; frame <= 150; ++frame) {
        h.frames(1);
        for (size_t i = 0; i < items.size(); ++i) {
            if (starts[i] < 0 && items[i]->getPosition().y > -96.0f) starts[i] = frame;
        }
    }
    return starts;
}

TEST(StageResult, ButtonsJumpInOneAfterAnother) {
    StageHarness h;
    SceneGame* game = h.start(2);
    win(*game);
    const std::vector<int> won = jumpStarts(h, h.buttons());
    ASSERT_EQ(won.size(), 3u);
    EXPECT_NEAR(won[0], 36, 1);
    EXPECT_NEAR(won[1] - won[0], 24, 1) << "0.4 s apart";
    EXPECT_NEAR(won[2] - won[1], 24, 1);

    game = h.start(2);
    game->m_lStatus = kStatusLost;
    game->effectGameOver();
    ASSERT_EQ(texts(h.buttons()), (std::vector<std::string>{"HOME", "STAGE\r\nSELECT", "RETRY"}));
    const std::vector<int> lost = jumpStarts(h, h.buttons());
    EXPECT_NEAR(lost[0], 36, 1);
    EXPECT_NEAR(lost[1] - lost[0], 6, 1) << "0.1 s apart";
    EXPECT_NEAR(lost[2] - lost[1], 6, 1);
}

TEST(StageResult, WhereTheButtonsLead) {
    StageHarness h;
    // NEXT after stage 13 starts stage 14.
    SceneGame* game = h.start(13);
    win(*game);
    h.buttons()[2]->activate();
    h.frames(40);
    EXPECT_EQ(h.screenName(), "SceneGameCristalTrash");
    EXPECT_EQ(h.app().m_stgNo, 14);

    // OK after the first clear of stage 14 leads to the ending.
    win(*h.game());
    ASSERT_EQ(texts(h.buttons()), std::vector<std::string>{"OK"});
    h.buttons()[0]->activate();
    h.frames(40);
    EXPECT_EQ(h.screenName(), "SceneEnding");
    EXPECT_EQ(h.value("ALLCLEA"), "1");
    EXPECT_EQ(h.app().m_stgNo, 1);

    // HOME and STAGE SELECT commit the slot on the way out.
    for (size_t index : {0u, 1u}) {
        game = h.start(4);
        h.setValue("COIN", std::to_string(10 + index));
        h.setValue("LOGINBONUS", "20240102030405");  // no login bonus on arrival
        game->m_lStatus = kStatusLost;
        game->effectGameOver();
        h.buttons()[index]->activate();
        h.frames(40);
        EXPECT_EQ(h.screenName(), index == 0 ? "SceneHome" : "SceneStgNormal");
        EXPECT_EQ(h.app().m_curSav->CN, std::to_string(10 + index));
        EXPECT_NE(h.stored("SAV_000").find("COIN\t" + std::to_string(10 + index) + "\n"), std::string::npos);
    }
}

TEST(StageResult, RetryAfterAGameOverKeepsTheCoins) {
    StageHarness h;
    SceneGame* game = h.start(6);
    h.setValue("COIN", "3");  // collected in the lost run, never committed
    game->m_lLife = 0;
    game->m_lStatus = kStatusLost;
    game->effectGameOver();
    EXPECT_FALSE(game->m_pLayerBtn->isVisible());
    h.buttons()[2]->activate();
    h.frames(40);
    SceneGame* again = h.game();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, game);
    EXPECT_EQ(h.screenName(), "SceneGameCristal2");
    EXPECT_EQ(again->m_lLife, 5);
    EXPECT_EQ(again->m_lStatus, kStatusPlaying);
    EXPECT_EQ(h.value("COIN"), "3");
    EXPECT_EQ(h.stored("SAV_000"), "") << "a retry commits nothing";
}

TEST(StageResult, TheHeroFallsOnItsSide) {
    StageHarness h;
    SceneGame* game = h.start(8);
    game->m_lStatus = kStatusLost;
    game->effectGameOver();
    h.seconds(0.5);
    EXPECT_FLOAT_EQ(game->m_pYB->getRotation(), -90.0f);
    EXPECT_EQ(game->m_pYB->m_lDir, kDirDown);
    eng::Vec2 centre;
    game->getPosEx2(9, 9, centre);
    EXPECT_EQ(game->m_pYB->getPosition(), centre);
    EXPECT_EQ(game->m_pYB->getNumberOfRunningActions(), 0);
}

TEST(StageResult, InterstitialOnEvenDraws) {
    StageHarness h;
    SceneGame* game = h.start(3);
    int shown = 0;
    int skipped = 0;
    for (int k = 0; k < 30; ++k) {
        h.seedUniform(spread(k));
        const bool even = static_cast<int>(100.0f * eng::randomUniform()) % 2 == 0;
        h.seedUniform(spread(k));
        h.clearLog();
        game->effectGameOverYB();
        EXPECT_EQ(h.countLog("[AD] show interstitial"), even ? 1u : 0u) << k;
        (even ? shown : skipped) += 1;
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(skipped, 0);
}

}  // namespace
