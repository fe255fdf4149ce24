// The login bonus: the plain rule over pairs of date texts, and the home
// screen granting it end to end (coins, commit, message, the flying coin).
#include <gtest/gtest.h>

#include <limits>

#include "HomeHarness.h"
#include "engine/scene/Label.h"
#include "platform/AppPlatform.h"
#include "screens/SceneHome.h"
#include "store/GameApp.h"
#include "store/LoginBonus.h"
#include "store/SaveSlots.h"
#include "tests/platform/FakeBridge.h"

namespace {

using Kind = LoginBonusDecision::Kind;

// now and last are date-time texts as the platform gives them, year first and seconds last. days
// is compared for every kind, so cases that grant nothing expect 0.
struct RuleCase {
    const char* name;
    const char* now;
    const char* last;
    Kind kind;
    unsigned long days;
};

class LoginBonusRule : public testing::TestWithParam<RuleCase> {};

// Checks both fields, so a decision other than Grant must also leave days at 0.
TEST_P(LoginBonusRule, DecidesFromTheTwoDates) {
    const RuleCase& c = GetParam();
    const LoginBonusDecision d = decideLoginBonus(c.now, c.last);
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.days, c.days);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginBonusRule,
    testing::Values(
        RuleCase{"ThreeDays", "20150324080000", "20150321093015", Kind::Grant, 3},
        RuleCase{"AcrossALeapDay", "20160301000000", "20160228235959", Kind::Grant, 2},
        RuleCase{"AcrossAYear", "20160101000000", "20151231000000", Kind::Grant, 1},
        RuleCase{"StoredDateOnly", "20150322000000", "20150321", Kind::Grant, 1},
        RuleCase{"SameDayLater", "20150321235959", "20150321093015", Kind::NoChange, 0},
        RuleCase{"ClockSetBack", "20150320120000", "20150321093015", Kind::NoChange, 0},
        RuleCase{"FirstVisit", "20150321093015", "", Kind::FirstVisit, 0},
        RuleCase{"ShortStoredText", "20150321093015", "2015032", Kind::FirstVisit, 0},
        RuleCase{"StoredNotADate", "20150321093015", "abcdefghijklmn", Kind::Damaged, 0},
        RuleCase{"StoredImpossibleDay", "20150321093015", "20150230000000", Kind::Damaged, 0},
        RuleCase{"StoredYearZero", "20150321093015", "00000101000000", Kind::Damaged, 0},
        RuleCase{"NoDateNow", "", "20150321093015", Kind::FirstVisit, 0},
        RuleCase{"ShortNow", "2015", "20150321093015", Kind::FirstVisit, 0},
        RuleCase{"NeitherDate", "", "", Kind::FirstVisit, 0},
        RuleCase{"ImpossibleNow", "20151399000000", "20150321093015", Kind::BadDate, 0},
        RuleCase{"ImpossibleNowNoRecord", "20151399000000", "", Kind::FirstVisit, 0}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// 100000000 days would be 5000000000 coins, above the 32-bit limit of 4294967295, so the result
// stops at that limit. The largest unsigned long checks that the multiplication by 50 itself
// cannot wrap round to a small amount.
TEST(LoginBonusCoins, FiftyADayAndNoWrap) {
    EXPECT_EQ(loginBonusCoins(1), 50u);
    EXPECT_EQ(loginBonusCoins(3), 150u);
    EXPECT_EQ(loginBonusCoins(100000000ul), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(loginBonusCoins(std::numeric_limits<unsigned long>::max()), std::numeric_limits<uint32_t>::max());
}

// ---- The home screen -------------------------------------------------------

const char* const kCoinSound = "sound/se_coinget_1.m4a";

// Gives "?" when the current layer is not the home screen or has no coin label, so that a
// comparison fails instead of the test crashing. The counter pads the number to nine characters
// before the G.
std::string coinCounter(HomeHarness& h) {
    auto* home = dynamic_cast<SceneHome*>(h.mainLayer());
    return home && home->m_pLblCoin ? home->m_pLblCoin->getString() : "?";
}

// What one visit of the home screen does to the slot: the coins, the date
// kept, the message, and whether the slot was committed with the new date.
struct VisitCase {
    const char* what;
    const char* lang;
    const char* now;
    const char* coinBefore;  // null: never set
    const char* lastBefore;  // null: no visit recorded yet
    const char* coinAfter;
    const char* lastAfter;
    const char* message;     // null: no bonus message
};

const VisitCase kVisits[] = {
    {"first visit", "en", "20150321093015", nullptr, nullptr, "", "20150321093015", nullptr},
    {"same day again", "en", "20150321230000", nullptr, "20150321093015", "", "20150321093015", nullptr},
    {"three days later", "en", "20150324080000", "1234", "20150321093015", "1384", "20150324080000",
     "Login Bonus!”\n150 Coin Get!"},
    {"Japanese, over a leap day", "ja", "20160301000000", nullptr, "20160228120000", "100", "20160301000000",
     "ログインボーナス”\n100コインを獲得!"},
    {"30 days stop at the largest balance", "en", "20150421000000", "4294967000", "20150322000000", "4294967295",
     "20150421000000", "Login Bonus!”\n1500 Coin Get!"},
    {"a damaged record restarts from today", "en", "20150324080000", nullptr, "2015XX21093015", "",
     "20150324080000", nullptr},
    {"a date that does not exist keeps the record", "en", "20151399000000", nullptr, "20150321093015", "",
     "20150321093015", nullptr},
};

TEST(HomeLoginBonus, EachVisitSetsCoinsDateAndMessage) {
    for (const VisitCase& c : kVisits) {
        SCOPED_TRACE(c.what);
        HomeHarness h(c.lang, c.now);
        if (c.coinBefore) h.setValue("COIN", c.coinBefore);
        if (c.lastBefore) h.setValue("LOGINBONUS", c.lastBefore);
        h.show(SceneHome::createScene());
        EXPECT_EQ(h.value("COIN"), c.coinAfter);
        EXPECT_EQ(h.value("LOGINBONUS"), c.lastAfter);
        EXPECT_EQ(h.app().m_curSav->CN, c.coinAfter);
        const bool changed = !c.lastBefore || std::string(c.lastBefore) != c.lastAfter;
        EXPECT_EQ(h.stored("SAV_000").find(c.lastAfter) != std::string::npos, changed) << "committed with the date";
        if (c.message) {
            EXPECT_EQ(HomeHarness::labels(h.mainLayer(), c.message).size(), 1u);
        }
        h.seconds(4);
        EXPECT_EQ(h.played(kCoinSound), c.message ? 1u : 0u);
    }
}

TEST(HomeLoginBonus, FirstVisitLogsItself) {
    HomeHarness h("en", "20150321093015");
    h.show(SceneHome::createScene());
    EXPECT_EQ(h.log().countContaining("[初回プレイ]"), 1u);
    h.seconds(4);
    EXPECT_EQ(coinCounter(h), "        0G");
}

// From the 21st to the 24th is 3 days, so 3 * 50 = 150 coins are added to 1234, giving 1384.
TEST(HomeLoginBonus, DaysLaterGrantsCommitsAndFliesTheCoin) {
    HomeHarness h("en", "20150324080000");
    h.setValue("COIN", "1234");
    h.setValue("LOGINBONUS", "20150321093015");
    h.show(SceneHome::createScene());

    // Credited and committed at once; the counter waits for the coin.
    EXPECT_EQ(h.value("COIN"), "1384");
    EXPECT_EQ(h.value("LOGINBONUS"), "20150324080000");
    // The chosen slot in memory must carry the new balance as well as the value store, and the
    // next line looks for the new date in the stored text of the slot.
    EXPECT_EQ(h.app().m_curSav->CN, "1384");
    EXPECT_NE(h.stored("SAV_000").find("20150324080000"), std::string::npos);
    EXPECT_EQ(coinCounter(h), "     1234G");
    EXPECT_EQ(HomeHarness::labels(h.mainLayer(), "Login Bonus!”\n150 Coin Get!").size(), 1u);
    EXPECT_EQ(h.log().countContaining("diff [3]"), 1u);

    h.seconds(1.4);  // slid in and resting: the coin has not left yet
    EXPECT_EQ(h.played(kCoinSound), 0u);
    // The coin sound falls between 1.4 and 1.6 seconds, while the counter still shows the old
    // balance. By 3.6 seconds the counter has changed to the new one.
    h.seconds(0.2);
    EXPECT_EQ(h.played(kCoinSound), 1u);
    EXPECT_EQ(coinCounter(h), "     1234G");
    h.seconds(2.0);
    EXPECT_EQ(coinCounter(h), "     1384G");
}

// No date from the platform is a first visit: the record is overwritten with
// the empty text and saved, and the next visit with a date starts afresh.
TEST(HomeLoginBonus, NoDateFromThePlatformIsAFirstVisit) {
    HomeHarness h("en", "20150324080000");
    h.setValue("LOGINBONUS", "20150321093015");
    FakeBridge noDate;
    noDate.hasDate = false;
    h.usePlatform(&noDate);
    h.show(SceneHome::createScene());
    h.restorePlatform();
    EXPECT_EQ(h.log().countContaining("[初回プレイ]"), 1u);
    EXPECT_EQ(h.value("LOGINBONUS"), "");
    EXPECT_NE(h.stored("SAV_000").find("LOGINBONUS\t\n"), std::string::npos) << h.stored("SAV_000");
    EXPECT_EQ(h.value("COIN"), "");

    h.show(SceneHome::createScene());
    EXPECT_EQ(h.log().countContaining("[初回プレイ]"), 2u);
    EXPECT_EQ(h.value("LOGINBONUS"), "20150324080000");
    EXPECT_EQ(h.value("COIN"), "") << "a first visit pays nothing";
}

}  // namespace
