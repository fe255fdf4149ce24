// The soak's rules on driver output: lives within 0 to 5, a gameplay
// scene's status only from 1 to 2 or 3, stored coins that never fall except
// by a card stage's price, and the touch targets read from `tree`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/soak/Invariants.h"
#include "tools/soak/Monkey.h"

namespace {

std::string dump(const char* scene, int status, int lives, bool fading = false) {
    return std::string("{\"scene\":\"") + scene + "\",\"fading\":" + (fading ? "true" : "false") +
           ",\"stgNo\":1,\"status\":" + std::to_string(status) + ",\"pause\":false,\"lives\":" +
           std::to_string(lives) + ",\"held\":null,\"dialog\":null}";
}

TEST(SoakInvariants, StatusGoesOnlyFromPlayingToClearedOrLost) {
    struct Case {
        const char* what;
        std::vector<std::string> dumps;
        bool broken;  // on the last dump
    } cases[] = {
        {"played then lost", {dump("SceneGameFirst1", 1, 5), dump("SceneGameFirst1", 3, 0)}, false},
        {"played then cleared", {dump("SceneGameFirst1", 1, 5), dump("SceneGameFirst1", 2, 5)}, false},
        {"lost then playing again", {dump("SceneGameFirst1", 3, 0), dump("SceneGameFirst1", 1, 5)}, true},
        {"cleared then lost", {dump("SceneGameFirst1", 2, 5), dump("SceneGameFirst1", 3, 5)}, true},
        {"a retry fades to a new scene",
         {dump("SceneGameFirst1", 3, 0), dump("SceneGameFirst1", 3, 0, true), dump("SceneGameFirst1", 1, 5)}, false},
        {"another stage", {dump("SceneGameFirst1", 3, 0), dump("SceneGameFirst2", 1, 5)}, false},
        {"menu in between", {dump("SceneGameFirst1", 2, 5), "{\"scene\":\"SceneHome\",\"fading\":false}",
                             dump("SceneGameFirst1", 1, 5)}, false},
        {"six lives", {dump("SceneGameFirst1", 1, 6)}, true},
        {"negative lives", {dump("SceneGameFirst1", 3, -1)}, true},
    };
    for (const Case& c : cases) {
        soak::Invariants rules;
        std::string last;
        for (const std::string& line : c.dumps) last = rules.checkDump(line);
        EXPECT_EQ(!last.empty(), c.broken) << c.what << ": " << last;
    }
}

TEST(SoakInvariants, AStatusSeenAfterAStageCommandStartsAfresh) {
    soak::Invariants rules;
    EXPECT_EQ(rules.checkDump(dump("SceneGameFirst1", 3, 0)), "");
    rules.expectNewScene();
    EXPECT_EQ(rules.checkDump(dump("SceneGameFirst1", 1, 5)), "");
}

TEST(SoakInvariants, CoinsFallOnlyByWhatACardStageCosts) {
    struct Case {
        const char* what;
        std::string before;
        std::string after;
        bool broken;
    } cases[] = {
        {"more coins", "COIN\t120\n", "COIN\t150\n", false},
        {"the same", "COIN\t120\n", "COIN\t120\n", false},
        {"fewer with nothing bought", "COIN\t120\n", "COIN\t20\n", true},
        {"a card stage bought", "COIN\t120\njs_b_01:UL\t\n", "COIN\t20\njs_b_01:UL\t1\n", false},
        {"more than a price for one stage", "COIN\t900\n", "COIN\t100\njs_b_01:UL\t1\n", true},
        {"the slot erased", "COIN\t120\n", "", false},
        {"the slot deleted, its keys left empty", "COIN\t120\n", "COIN\t\nLOGINBONUS\t\n", false},
        {"no coins left, the slot kept", "COIN\t120\n", "COIN\t0\nLOGINBONUS\t20260101\n", true},
    };
    for (const Case& c : cases) {
        soak::Invariants rules;
        EXPECT_EQ(rules.checkSlotStore("SAV_000", c.before), "") << c.what;
        EXPECT_EQ(!rules.checkSlotStore("SAV_000", c.after).empty(), c.broken) << c.what;
    }
}

TEST(SoakMonkey, TouchTargetsAreTheCentresOfTouchableNodes) {
    const std::string tree =
        "[{\"type\":\"sprite\",\"cls\":\"\",\"x\":0,\"y\":0,\"w\":640,\"h\":960,\"frame\":\"a{b}\",\"tag\":-1,\"z\":0,"
        "\"touch\":false},{\"type\":\"menuitem\",\"cls\":\"\",\"x\":100,\"y\":200,\"w\":50,\"h\":20,\"tag\":-1,"
        "\"z\":7,\"touch\":true}]";
    const std::vector<soak::TouchTarget> targets = soak::touchTargets(tree);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_FLOAT_EQ(targets[0].x, 125.0f);
    EXPECT_FLOAT_EQ(targets[0].y, 210.0f);
}

}  // namespace
