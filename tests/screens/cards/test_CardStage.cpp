// The card stage end to end: its set-up (twelve pieces on the scatter
// cells, twelve pedestals), carrying the last piece home with the pad and
// the catch button, the reward of a first and a later clear, the ending
// after the last first clear, the loss row, sharing, and a stage whose
// picture is missing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CardHarness.h"
#include "desktop/platform/AppPlatformDesktop.h"
#include "gameplay/SceneGameJs.h"
#include "platform/AppPlatform.h"
#include "platform/PlatformBridge.h"
#include "rules/StepTable.h"
#include "rules/TileLayers.h"
#include "screens/SceneStgJs.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/Chara.h"

namespace {

// Thirteen cells for twelve pieces, so one of them stays empty at every set-up. None of them lies
// in the home block.
const std::set<PosEx> kScatter = {{1, 1}, {1, 3}, {1, 5}, {1, 7}, {1, 9}, {9, 1}, {9, 3},
                                  {9, 5}, {9, 7}, {9, 9}, {3, 1}, {5, 1}, {7, 1}};

// Three columns by four rows give the twelve home cells, x from 4 to 6 and y from 4 to 7.
std::set<PosEx> homeBlock() {
    std::set<PosEx> cells;
    for (int x = 4; x <= 6; ++x)
        for (int y = 4; y <= 7; ++y) cells.insert(PosEx(x, y));
    return cells;
}

// Lays every piece on its home cell except the one that belongs on (5, 4),
// which goes to (5, 3) in front of the hero on (5, 2), facing up; clears the
// coins so no collection gets in the way.
void layOutAllButOne(SceneGameJs& game) {
    // The map is keyed by cell, so moving a piece means giving it a new key. A second map is
    // filled because changing keys while walking the first could overwrite a piece not yet
    // visited. No two pieces collide: the homes are distinct and (5, 3) is not one of them.
    std::map<PosEx, ObjectEx> moved;
    for (auto& entry : game.m_mapObject) {
        ObjectEx object = entry.second;
        object.pos = object.posHome == PosEx(5, 4) ? PosEx(5, 3) : object.posHome;
        eng::Vec2 pos;
        game.getPosEx2(object.pos.x, object.pos.y, pos);
        // Cell, map key and sprite position have to change together, or the picture on screen and
        // the board would disagree.
        object.pSprite->setPosition(pos);
        moved[object.pos] = object;
    }
    game.m_mapObject = moved;
    // The sprites are taken off the board first, while the map still leads to them.
    for (auto& coin : game.m_mapCoin) coin.second.pSprite->removeFromParent();
    game.m_mapCoin.clear();
    game.m_posYB = PosEx(5, 2);
    eng::Vec2 pos;
    game.getPosEx(5, 2, pos);
    game.m_pYB->setPosition(pos);
    game.setFacingYB(kDirUp);
}

// Brings the last piece home: grab it, one step forward.
void finishPicture(CardHarness& h) {
    SceneGameJs* game = h.cardStage();
    ASSERT_NE(game, nullptr);
    layOutAllButOne(*game);
    game->menuCallbackCatch(nullptr);
    // Confirms that the hero really holds the piece. Otherwise the step below would move the hero
    // alone and the failure would show up much later.
    ASSERT_NE(game->m_pCatch, nullptr);
    // The hero goes from (5, 2) to (5, 3) and the held piece from (5, 3) to (5, 4), its home.
    ASSERT_TRUE(h.step(static_cast<int>(PadMove::Front)));
}

std::vector<std::string> resultButtons(CardHarness& h) {
    std::vector<eng::MenuItem*> items;
    // Only menus directly under the main layer are searched, so buttons nested deeper do not get
    // into the list. The tests compare the texts in the order found here.
    for (eng::Node* child : h.mainLayer()->getChildren()) {
        if (dynamic_cast<eng::Menu*>(child)) CardHarness::collect(child, items);
    }
    std::vector<std::string> texts;
    for (eng::MenuItem* item : items) texts.push_back(CardHarness::itemText(*item));
    return texts;
}

eng::MenuItem* resultButton(CardHarness& h, const std::string& text) {
    for (eng::Node* child : h.mainLayer()->getChildren()) {
        if (!dynamic_cast<eng::Menu*>(child)) continue;
        std::vector<eng::MenuItem*> found = CardHarness::buttons(child, text);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

// Stands in for the platform and keeps each shared text for the test to read. The other calls do
// nothing, and the date is the fixed one the harness starts with.
class RecordingBridge : public PlatformBridge {
public:
    bool getDateTime(std::string& out) override {
        out = "20150321093015";
        return true;
    }
    void openShareDialog(const std::string& text, const char*) override { shared.push_back(text); }
    void jumpUrl(const std::string&) override {}
    void showAdBanner() override {}
    void showAdIcon() override {}
    void hideAdIcon() override {}
    void showAdInterstitial() override {}
    std::vector<std::string> shared;
};

}  // namespace

TEST(CardStage, SetUpScattersTwelvePiecesAwayFromHome) {
    CardHarness h;
    for (unsigned seed : {1u, 2u, 77u, 12345u}) {
        SCOPED_TRACE(seed);
        // Seeding comes before the start because the set-up draws its random places then. One
        // harness serves all four seeds, so this also starts a stage from within a running one.
        h.host().reseed(seed);
        SceneGameJs* game = h.startCardStage(2);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->m_mapObject.size(), 12u);
        std::set<PosEx> homes;
        for (const auto& entry : game->m_mapObject) {
            EXPECT_EQ(kScatter.count(entry.first), 1u);
            EXPECT_NE(entry.first, entry.second.posHome);
            EXPECT_EQ(entry.second.lKind, 1);
            ASSERT_NE(entry.second.pSprite, nullptr);
            EXPECT_EQ(entry.second.pSprite->getContentSize(), eng::Size(64, 64));
            homes.insert(entry.second.posHome);
        }
        // Twelve pieces whose homes form exactly this set of twelve cells means that no two pieces
        // share a home.
        EXPECT_EQ(homes, homeBlock());
        EXPECT_EQ(CardHarness::sprites(game, "etc/pedestal.png").size(), 12u);
        // The hero may start anywhere from 3 to 7 in both directions, which includes the home
        // cells, but not on a coin.
        EXPECT_GE(game->m_posYB.x, 3);
        EXPECT_LE(game->m_posYB.x, 7);
        EXPECT_GE(game->m_posYB.y, 3);
        EXPECT_LE(game->m_posYB.y, 7);
        EXPECT_EQ(game->m_pYB->m_lDir, kDirDown);
        EXPECT_EQ(game->m_mapCoin.count(game->m_posYB), 0u);
    }
}

// The board must let the hero get at every piece and every home cell: all
// of them floor without a pit, and joined to the hero's start area.
TEST(CardStage, EveryScatterAndHomeCellIsReachableFloor) {
    CardHarness h;
    SceneGameJs* game = h.startCardStage(0);
    ASSERT_NE(game, nullptr);
    const TileLayers& layers = game->getTileLayers();
    // A tile in the Collision layer marks ground that can be walked on, not a wall: 0 there means
    // no floor. A tile in Pitfall rules the cell out.
    auto isFloor = [&](const PosEx& cell) {
        return getGID(layers, cell, "Collision", false) != 0 && getGID(layers, cell, "Pitfall", false) == 0;
    };
    // Flood fill from the hero's cell in the four directions. A cell is queued only when its
    // insert into reached is new, so none is visited twice and the loop ends.
    std::set<PosEx> reached = {game->m_posYB};
    std::vector<PosEx> todo = {game->m_posYB};
    while (!todo.empty()) {
        const PosEx cell = todo.back();
        todo.pop_back();
        for (const PosEx& next : {PosEx(cell.x + 1, cell.y), PosEx(cell.x - 1, cell.y), PosEx(cell.x, cell.y + 1),
                                  PosEx(cell.x, cell.y - 1)}) {
            if (isFloor(next) && reached.insert(next).second) todo.push_back(next);
        }
    }
    // Twelve home cells and thirteen scatter cells, 25 in all. The scatter cell left empty this
    // time is checked as well, since another seed may use it.
    std::set<PosEx> needed = homeBlock();
    needed.insert(kScatter.begin(), kScatter.end());
    for (const PosEx& cell : needed) {
        EXPECT_TRUE(isFloor(cell) && reached.count(cell) == 1) << "(" << cell.x << ", " << cell.y << ")";
    }
}

TEST(CardStage, PiecesShowTheirSquareOfThePicture) {
    CardHarness h;
    SceneGameJs* game = h.startCardStage(0);
    ASSERT_NE(game, nullptr);
    for (const auto& entry : game->m_mapObject) {
        // Home (4 + column, 7 - row) shows the square at (64 column, 64 row).
        const PosEx& home = entry.second.posHome;
        // Board y grows upwards while picture y grows downwards, hence 7 - y. Home (4, 7) shows
        // the square at (0, 0), and home (5, 6) the one at (64, 64).
        const eng::Rect expected(64.0f * (home.x - 4), 64.0f * (7 - home.y), 64, 64);
        EXPECT_EQ(entry.second.pSprite->getTextureRect(), expected);
    }
}

TEST(CardStage, CarryingTheLastPieceHomeClearsAndPays) {
    // The amount in the reward line is padded to three places, so 75 has a leading space and 150
    // has none. A later clear has no heading but keeps the line break.
    const struct {
        int index;          // in the blue group
        const char* before; // clear count before
        const char* coinsAfter;
        const char* count;
        const char* line;   // the reward label
    } kCases[] = {
        {2, "", "75", "1", "1ST COMPLETE! \n 75 COIN GET!"},  // class R: half of 150
        {2, "1", "25", "2", "\n 25 COIN GET!"},
        {5, "", "150", "1", "1ST COMPLETE! \n150 COIN GET!"},  // class S+
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.index);
        CardHarness h;
        // List indexes start at 0 and stage ids at 1: index 2 is js_b_03.
        const std::string id = "js_b_0" + std::to_string(c.index + 1);
        h.setValue(id + ":CC", c.before);
        ASSERT_NE(h.startCardStage(c.index), nullptr);
        finishPicture(h);
        SceneGameJs* game = h.cardStage();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->m_lStatus, kStatusWon);
        EXPECT_EQ(h.value(id + ":CC"), c.count);
        EXPECT_EQ(h.value("COIN"), c.coinsAfter);
        // Exactly one entry, so a clear is not handled, or paid, twice.
        EXPECT_EQ(h.log().countContaining("JS イベントコンプリート"), 1u);
        // Committed with the clear.
        EXPECT_NE(h.stored("SAV_000").find(id + ":CC\t" + c.count + "\n"), std::string::npos);
        EXPECT_EQ(h.app().m_savList[0].CN, c.coinsAfter);

        // The reward line and the buttons are checked after the win sequence has had four seconds
        // to play.
        h.seconds(4.0);
        std::vector<eng::Label*> labels;
        CardHarness::collect(game->m_pLayerBoard, labels);
        size_t lines = 0;
        for (eng::Label* label : labels) lines += label->getString() == c.line ? 1 : 0;
        EXPECT_EQ(lines, 1u);
        EXPECT_EQ(resultButtons(h), (std::vector<std::string>{"HOME", "STAGE\r\nSELECT"}));

        h.tap(resultButton(h, "STAGE\r\nSELECT"));
        EXPECT_EQ(h.screenName(), "SceneStgJs");
    }
}

TEST(CardStage, LastFirstClearOffersTheEndingOnce) {
    CardHarness h;
    // Every stage of every group counts as cleared but js_b_04, which is index 3 of the blue
    // group. Its first clear is then the last one missing.
    for (const auto& entry : h.app().m_jsMaster) h.setValue(entry.first + ":CC", "1");
    h.setValue("js_b_04:CC", "");
    ASSERT_NE(h.startCardStage(3), nullptr);
    finishPicture(h);
    h.seconds(4.0);
    EXPECT_EQ(resultButtons(h), (std::vector<std::string>{"OK"}));
    h.tap(resultButton(h, "OK"));
    EXPECT_EQ(h.screenName(), "SceneEnding");
    // The flag has to be in the stored slot too, not just in memory, for the ending to stay a
    // one-time offer.
    EXPECT_EQ(h.value("ALLCLEA_JS"), "1");
    EXPECT_NE(h.stored("SAV_000").find("ALLCLEA_JS\t1\n"), std::string::npos);

    // Every later clear shows HOME and STAGE SELECT.
    ASSERT_NE(h.startCardStage(3), nullptr);
    finishPicture(h);
    h.seconds(4.0);
    EXPECT_EQ(resultButtons(h), (std::vector<std::string>{"HOME", "STAGE\r\nSELECT"}));
}

TEST(CardStage, JapaneseRewardAndShareTexts) {
    // Unlike the English line, the Japanese one does not pad the number.
    EXPECT_EQ(jsRewardText(true, 75, true), "初回クリア! \n75コインを獲得!");
    EXPECT_EQ(jsRewardText(false, 25, true), "\n25コインを獲得!");
    EXPECT_EQ(jsShareText("Ruby", true), "「Ruby」をクリア！");
    EXPECT_EQ(jsShareText("Ruby", false), "「Ruby」COMPLETE!");
}

TEST(CardStage, ShareButtonSharesTheStageName) {
    CardHarness h;
    RecordingBridge bridge;
    ASSERT_NE(h.startCardStage(2), nullptr);
    finishPicture(h);
    h.seconds(4.0);
    // Installed only once the stage is won, so the game runs on the harness's own platform until
    // then.
    AppPlatform::setBridge(&bridge);
    std::vector<eng::Sprite*> logos = CardHarness::sprites(h.mainLayer(), "etc/Twitter_logo_blue.png");
    ASSERT_EQ(logos.size(), 1u);
    // The logo is only a picture. Its parent is what takes the tap.
    h.tap(logos.front()->getParent());
    h.frames(3);
    // The harness's platform is put back before the local bridge goes out of scope, or the game
    // would be left with a dangling pointer.
    AppPlatform::setBridge(&h.host().platform());
    ASSERT_EQ(bridge.shared.size(), 1u);
    // rfind from position 0 tests for a prefix: whatever follows the opening bracket is not
    // compared.
    EXPECT_EQ(bridge.shared.front().rfind("「Sleepy Whale」COMPLETE!\n【", 0), 0u) << bridge.shared.front();
}

TEST(CardStage, LossOffersHomeSelectAndRetry) {
    CardHarness h;
    SceneGameJs* game = h.startCardStage(0);
    ASSERT_NE(game, nullptr);
    // A finished picture does not count once the game is lost.
    for (auto& entry : game->m_mapObject) entry.second.posHome = entry.first;
    game->m_lStatus = kStatusLost;
    EXPECT_FALSE(game->isClear());
    game->effectGameOver();
    h.seconds(2.0);
    EXPECT_EQ(resultButtons(h), (std::vector<std::string>{"HOME", "STAGE\r\nSELECT", "RETRY"}));
    h.tap(resultButton(h, "RETRY"));
    EXPECT_EQ(h.screenName(), "SceneGameJs");
    EXPECT_EQ(h.app().m_stgNo, 0);
    // RETRY builds a new scene, so the stage is fetched again: game points to the old one.
    EXPECT_EQ(h.cardStage()->m_mapObject.size(), 12u);
}

TEST(CardStage, MissingPictureGivesNoPiecesAndNoClear) {
    CardHarness h;
    Js ghost;
    ghost.id = "js_missing";
    ghost.cls = "S+";
    // The list is replaced by this single entry, which makes index 0 the stage without a picture.
    // The scene is then shown directly, not started from a group.
    h.app().m_jsList = {ghost};
    h.app().m_stgNo = 0;
    h.show(SceneGameJs::createScene());
    SceneGameJs* game = h.cardStage();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->m_mapObject.empty());
    // With no pieces, a plain check that every piece is home would be true at once, so an empty
    // board must be ruled out as a win.
    EXPECT_FALSE(game->isClear());
    EXPECT_GE(h.log().countContaining("image/card/js_missing.png"), 1u);
}
