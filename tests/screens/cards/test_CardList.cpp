// The card-stage list end to end: what each group tab lists, how a stage's
// icon is decorated by its unlock and clear state, buying a stage with
// coins (and failing to), starting a bought one, and the back button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardHarness.h"
#include "gameplay/SceneGameJs.h"
#include "gameplay/SceneGameText.h"
#include "screens/SceneStgJs.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"

namespace {

std::vector<std::string> listedIds(GameApp& app) {
    std::vector<std::string> ids;
    for (const Js& js : app.m_jsList) ids.push_back(js.id);
    return ids;
}

std::vector<std::string> groupIds(const std::string& group) {
    std::vector<std::string> ids;
    for (int n = 1; n <= 6; ++n) ids.push_back("js_" + group + "_0" + std::to_string(n));
    return ids;
}

// The stage button of list index i (its tag) in the list content.
eng::MenuItem* stageButton(LayerStgJs& list, int i) {
    std::vector<eng::MenuItem*> items;
    CardHarness::collect(&list, items);
    for (eng::MenuItem* item : items) {
        if (item->getTag() == i) return item;
    }
    return nullptr;
}

// Sprites of frame in the list content placed at pos.
std::vector<eng::Sprite*> spritesAt(LayerStgJs& list, const std::string& frame, const eng::Vec2& pos) {
    std::vector<eng::Sprite*> found;
    for (eng::Sprite* sprite : CardHarness::sprites(&list, frame)) {
        if (sprite->getPosition().distance(pos) < 0.01f) found.push_back(sprite);
    }
    return found;
}

}  // namespace

TEST(CardList, GroupTabsListTheirStagesAndTheGroupIsNotKept) {
    CardHarness h;
    h.show(SceneStgJs::createScene());
    // A fresh slot opens on the blue group.
    EXPECT_EQ(h.value("TP"), "B");
    EXPECT_EQ(listedIds(h.app()), groupIds("b"));

    const struct {
        const char* mark;
        const char* group;
        const char* prefix;
    } kTabs[] = {{"etc/mark_r_rs.png", "R", "r"},
                 {"etc/mark_y_rs.png", "Y", "y"},
                 {"etc/mark_d_rs.png", "D", "d"},
                 {"etc/mark_b_rs.png", "B", "b"}};
    for (const auto& tab : kTabs) {
        SCOPED_TRACE(tab.group);
        const std::vector<eng::Sprite*> marks = CardHarness::sprites(h.mainLayer(), tab.mark);
        ASSERT_EQ(marks.size(), 1u);
        h.tap(marks.front()->getParent());
        EXPECT_EQ(h.screenName(), "SceneStgJs");
        EXPECT_EQ(h.value("TP"), tab.group);
        EXPECT_EQ(listedIds(h.app()), groupIds(tab.prefix));
        LayerStgJs* list = h.listLayer();
        ASSERT_NE(list, nullptr);
        for (const std::string& id : groupIds(tab.prefix)) {
            EXPECT_EQ(CardHarness::sprites(list, "icon/" + id + ".png").size(), 1u) << id;
        }
    }

    // The group is not part of the slot: binding the slot again starts on B.
    h.setValue("TP", "D");
    savChoose(0);
    h.show(SceneStgJs::createScene());
    EXPECT_EQ(listedIds(h.app()), groupIds("b"));
}

TEST(CardList, IconDecorationsFollowUnlockAndClearState) {
    const struct {
        const char* ul;
        const char* cc;
        size_t lock, price, fresh;
    } kCases[] = {
        {"", "", 1, 1, 1},    // locked and never cleared: price badge over the yellow badge
        {"1", "", 0, 0, 1},   // bought, not cleared
        {"1", "3", 0, 0, 0},  // bought and cleared
        {"0", "1", 1, 1, 0},  // locked but cleared (an old slot): lock and price only
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string("UL=") + c.ul + " CC=" + c.cc);
        CardHarness h;
        h.setValue("js_b_02:UL", c.ul);
        h.setValue("js_b_02:CC", c.cc);
        h.show(SceneStgJs::createScene());
        LayerStgJs* list = h.listLayer();
        ASSERT_NE(list, nullptr);
        const std::vector<eng::Sprite*> icons = CardHarness::sprites(list, "icon/js_b_02.png");
        ASSERT_EQ(icons.size(), 1u);
        const eng::Vec2 centre = icons.front()->getPosition();
        const eng::Vec2 badge(centre.x, centre.y - 25.0f);
        const auto price = spritesAt(*list, "etc/coin_100.png", badge);  // class N+
        const auto fresh = spritesAt(*list, "etc/new.png", badge);
        EXPECT_EQ(spritesAt(*list, "etc/lock.png", centre).size(), c.lock);
        EXPECT_EQ(price.size(), c.price);
        EXPECT_EQ(fresh.size(), c.fresh);
        for (eng::Sprite* badgeSprite : fresh) EXPECT_EQ(badgeSprite->getColor(), eng::Color3B(255, 255, 0));
        if (!price.empty() && !fresh.empty()) {
            // Same z-order, added later: the price lies on top.
            EXPECT_EQ(price.front()->getLocalZOrder(), fresh.front()->getLocalZOrder());
            EXPECT_GT(price.front()->getOrderOfArrival(), fresh.front()->getOrderOfArrival());
        }
    }
}

TEST(CardList, FirstTapBuysWhenTheBalanceCoversThePrice) {
    const struct {
        const char* coins;
        int index;
        const char* price;  // badge frame of the stage's class
        bool bought;
        const char* after;
    } kCases[] = {
        {"120", 1, "etc/coin_100.png", true, "20"},   // N+ costs 100
        {"100", 1, "etc/coin_100.png", true, "0"},    // exactly enough
        {"90", 1, "etc/coin_100.png", false, "90"},   // too few
        {"", 0, "etc/coin_050.png", false, ""},       // no coins at all
        {"4294967295", 5, "etc/coin_300.png", true, "4294966995"},  // S+ from the largest balance
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.coins) + " coins, stage " + std::to_string(c.index));
        CardHarness h;
        h.setValue("COIN", c.coins);
        h.show(SceneStgJs::createScene());
        LayerStgJs* list = h.listLayer();
        ASSERT_NE(list, nullptr);
        const std::string id = h.app().m_jsList[static_cast<size_t>(c.index)].id;
        h.app().m_stgNo = 99;
        h.tap(stageButton(*list, c.index));

        EXPECT_EQ(h.screenName(), "SceneStgJs");  // a purchase never starts the stage
        EXPECT_EQ(h.app().m_stgNo, c.index);
        EXPECT_EQ(h.value("COIN"), c.after);
        EXPECT_EQ(h.value(id + ":UL"), c.bought ? "1" : "");
        EXPECT_EQ(CardHarness::sprites(list, "etc/lock.png").size(), c.bought ? 5u : 6u);
        EXPECT_EQ(CardHarness::sprites(list, c.price).size(), c.bought ? 0u : 1u);
        auto* screen = dynamic_cast<SceneStgJs*>(h.mainLayer());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->m_pLblCoin->getString(), formatCoinText(savGetCoin(h.app().m_dtSav)));
        EXPECT_EQ(h.played("sound/PocketSound/doornob2.m4a"), c.bought ? 1u : 0u);
        EXPECT_EQ(h.played("sound/PocketSound/key3.m4a"), c.bought ? 0u : 1u);
        EXPECT_EQ(h.log().countContaining("コインが不足しています"), c.bought ? 0u : 1u);
        // A purchase commits the slot: the stored store and the slot list's coins.
        const std::string stored = h.stored("SAV_000");
        EXPECT_EQ(stored.find(id + ":UL\t1\n") != std::string::npos, c.bought);
        if (c.bought) {
            EXPECT_NE(stored.find(std::string("COIN\t") + c.after + "\n"), std::string::npos);
            EXPECT_EQ(h.app().m_savList[0].CN, c.after);
        }
    }
}

TEST(CardList, TapOnABoughtStageStartsIt) {
    CardHarness h;
    h.setValue("COIN", "120");
    h.show(SceneStgJs::createScene());
    h.tap(stageButton(*h.listLayer(), 1));
    ASSERT_EQ(h.value("js_b_02:UL"), "1");
    h.tap(stageButton(*h.listLayer(), 1));
    EXPECT_EQ(h.screenName(), "SceneGameJs");
    EXPECT_EQ(h.app().m_stgNo, 1);
    EXPECT_EQ(h.app().m_stgType, kStageTypeCard);
    EXPECT_EQ(h.value("COIN"), "20");
}

TEST(CardList, BackButtonLeadsHome) {
    CardHarness h;
    h.show(SceneStgJs::createScene());
    const std::vector<eng::MenuItem*> back = CardHarness::buttons(h.mainLayer(), "←");
    ASSERT_EQ(back.size(), 1u);
    h.tap(back.front());
    EXPECT_EQ(h.screenName(), "SceneHome");
    EXPECT_EQ(h.played("sound/strike1.m4a"), 1u);
}
