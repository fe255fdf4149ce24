// Coins on the board: where placeCoin may put them and how many, the order
// of its candidates, the flight to the corner cell, the credit at arrival and
// the counter at landing, and a balance that cannot grow past its largest value.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <set>
#include <sstream>
#include <string>

#include "StageHarness.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "rules/BoardRandom.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/Chara.h"

namespace {

uint32_t spread(int k) { return static_cast<uint32_t>(k + 1) * 2654435761u; }

// An 11 x 11 map whose 9 x 9 interior is all floor (the border is wall), in
// a folder of its own next to a copy of the tiles; the folder goes with the
// test program.
std::string writeOpenMap() {
    namespace fs = std::filesystem;
    static const struct Folder {
        fs::path path = fs::temp_directory_path() / ("peta-stages-open-" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } folder;
    const fs::path& dir = folder.path;
    fs::create_directories(dir);
    fs::remove_all(dir / "tiles");
    fs::copy(fs::path(PETA_RESOURCES_DIR) / "image" / "tiles", dir / "tiles", fs::copy_options::recursive);
    auto csv = [](int inner, int border) {
        std::ostringstream out;
        for (int row = 0; row < 11; ++row) {
            for (int col = 0; col < 11; ++col) {
                const bool edge = row == 0 || row == 10 || col == 0 || col == 10;
                out << (edge ? border : inner) << (row == 10 && col == 10 ? "" : ",");
            }
            out << "\n";
        }
        return out.str();
    };
    std::ofstream(dir / "open.tmx")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"11\" height=\"11\" "
           "tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n"
           " <tileset firstgid=\"1\" source=\"tiles/ruins.tsx\"/>\n"
           " <layer id=\"1\" name=\"Ground\" width=\"11\" height=\"11\"><data encoding=\"csv\">\n"
        << csv(1, 9)
        << "</data></layer>\n"
           " <layer id=\"2\" name=\"Collision\" width=\"11\" height=\"11\"><data encoding=\"csv\">\n"
        << csv(1, 0) << "</data></layer>\n</map>\n";
    return (dir / "open.tmx").string();
}

// A board with the open map: the hero and the goal where the test says, no
// objects, and coins only when the test scatters or lays them.
class SceneGameOpen : public SceneGame {
public:
    SceneGameOpen(std::string map, PosEx hero, PosEx goal) : m_ssMap(std::move(map)), m_hero(hero), m_goal(goal) {}
    bool init() override {
        m_ssMapFile = m_ssMap;
        if (!SceneGame::init()) return false;
        m_posYB = m_hero;
        eng::Vec2 pos;
        getPosEx(m_posYB.x, m_posYB.y, pos);
        m_pYB->setPosition(pos);
        setFacingYB(kDirRight);
        m_posGoal = m_goal;
        return true;
    }
    // Lays a coin on cell as placeCoin does.
    eng::Sprite* layCoin(const PosEx& cell) {
        ObjectEx coin;
        coin.pos = cell;
        coin.pSprite = eng::Sprite::createWithSpriteFrameName("item/i_gld.png");
        eng::Vec2 pos;
        getPosEx2(cell.x, cell.y, pos);
        coin.pSprite->setPosition(pos);
        m_pLayerBoard->addChild(coin.pSprite, 4);
        m_mapCoin[cell] = coin;
        return coin.pSprite;
    }

private:
    std::string m_ssMap;
    PosEx m_hero;
    PosEx m_goal;
};

SceneGameOpen* startOpen(StageHarness& h, const std::string& map, PosEx hero, PosEx goal) {
    auto* game = new SceneGameOpen(map, hero, goal);
    game->autorelease();
    if (!game->init()) return nullptr;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(game);
    eng::Director::getInstance()->replaceScene(scene);
    h.frames(1);
    return game;
}

bool onBoard(const SceneGame& game, eng::Node* node) {
    const auto& children = game.m_pLayerBoard->getChildren();
    return std::find(children.begin(), children.end(), node) != children.end();
}

TEST(StageCoins, RealStagesKeepCoinsOnFreeCells) {
    StageHarness h;
    for (int n = 1; n <= 14; ++n) {
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE("stage " + std::to_string(n) + " draw " + std::to_string(k));
            h.pinClock(900 + k);
            h.seedUniform(spread(k));
            SceneGame* game = h.start(n);
            ASSERT_NE(game, nullptr);
            std::vector<PosEx> free;
            game->getMovableTile(1, 9, 1, 9, free);
            const size_t most = free.size() >= 4 ? static_cast<size_t>(0.3 * free.size()) : 1;
            EXPECT_LE(game->m_mapCoin.size(), most);
            if (free.size() >= 4) {
                EXPECT_GE(game->m_mapCoin.size(), 1u);
            }
            for (const auto& [cell, coin] : game->m_mapCoin) {
                EXPECT_TRUE(cell.x >= 1 && cell.x <= 9 && cell.y >= 1 && cell.y <= 9);
                EXPECT_TRUE(game->isMoveOkPlayer(cell.x, cell.y)) << "floor without an object";
                EXPECT_EQ(game->getGID(cell, "Pitfall"), 0u);
                EXPECT_NE(cell, game->m_posYB);
                EXPECT_NE(cell, game->m_posGoal);
                EXPECT_EQ(coin.pos, cell);
                ASSERT_NE(coin.pSprite, nullptr);
                EXPECT_EQ(coin.pSprite->getLocalZOrder(), 4);
                EXPECT_EQ(coin.pSprite->getSpriteFrameName(), "item/i_gld.png");
            }
        }
    }
}

TEST(StageCoins, EightyOneFreeCellsGetOneToTwentyFourCoins) {
    StageHarness h;
    const std::string map = writeOpenMap();
    std::set<size_t> counts;
    for (int k = 0; k < 120; ++k) {
        SceneGameOpen* game = startOpen(h, map, PosEx(0, 5), PosEx(10, 10));
        ASSERT_NE(game, nullptr);
        h.pinClock(k);
        h.seedUniform(spread(k));
        game->placeCoin();
        EXPECT_GE(game->m_mapCoin.size(), 1u);
        EXPECT_LE(game->m_mapCoin.size(), 24u);
        counts.insert(game->m_mapCoin.size());
    }
    EXPECT_GT(counts.size(), 12u) << "the count follows the draw";
}

TEST(StageCoins, CandidatesAreListedRowByRowBeforeTheShuffle) {
    StageHarness h;
    const std::string map = writeOpenMap();
    for (int k = 0; k < 5; ++k) {
        SceneGameOpen* game = startOpen(h, map, PosEx(5, 5), PosEx(2, 7));
        // What placeCoin must take: the 79 free cells row by row, shuffled by
        // a Random of the pinned second, the first int(r (0.3 N - 1) + 1).
        std::vector<PosEx> cells;
        for (int y = 1; y <= 9; ++y) {
            for (int x = 1; x <= 9; ++x) {
                if (PosEx(x, y) != PosEx(5, 5) && PosEx(x, y) != PosEx(2, 7)) cells.push_back(PosEx(x, y));
            }
        }
        h.pinClock(4242 + k);
        Random rand;
        shufflePosEx(cells, rand);
        h.seedUniform(spread(k));
        const double r = eng::randomUniform();
        const size_t count = static_cast<size_t>(r * (0.3 * 79 - 1) + 1);
        const std::set<PosEx> expected(cells.begin(), cells.begin() + static_cast<long>(count));

        h.seedUniform(spread(k));
        game->placeCoin();
        std::set<PosEx> placed;
        for (const auto& entry : game->m_mapCoin) placed.insert(entry.first);
        EXPECT_EQ(placed, expected);
    }
}

TEST(StageCoins, FlightToTheCornerTakesDistanceOver500AtLeastHalfASecond) {
    struct Case {
        PosEx cell;
        double seconds;
    } const cases[] = {
        {{1, 1}, 0.5},           // no distance at all
        {{2, 1}, 0.5},           // 64 points: 0.128 s, raised to the minimum
        {{9, 1}, 512.0 / 500.0},
        {{9, 9}, 724.077 / 500.0},
    };
    StageHarness h;
    const std::string map = writeOpenMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
        SceneGameOpen* game = startOpen(h, map, PosEx(5, 5), PosEx(10, 10));
        eng::Sprite* coin = game->layCoin(c.cell);
        PosEx cell = c.cell;
        game->moveCoin(cell);
        EXPECT_EQ(coin->getLocalZOrder(), 10) << "a flying coin is drawn above the board";
        int frames = 0;
        while (onBoard(*game, coin) && frames < 600) {
            h.frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0, c.seconds, 1.5 / 60.0);
    }
}

TEST(StageCoins, CreditAtArrivalCounterAtLanding) {
    StageHarness h;
    const std::string map = writeOpenMap();
    SceneGameOpen* game = startOpen(h, map, PosEx(5, 5), PosEx(10, 10));
    eng::Sprite* coin = game->layCoin(PosEx(6, 5));
    h.setValue("COIN", "41");
    game->updateCoin();
    ASSERT_TRUE(h.step(static_cast<int32_t>(PadMove::Front)));
    EXPECT_EQ(h.value("COIN"), "42") << "credited on arrival";
    EXPECT_TRUE(game->m_mapCoin.empty());
    EXPECT_TRUE(onBoard(*game, coin)) << "still flying";
    EXPECT_EQ(game->m_pLblCoin->getString(), "       41G") << "the counter waits for the landing";
    // Back off the cell and onto it again while the coin is still in the air.
    ASSERT_TRUE(h.step(static_cast<int32_t>(PadMove::Back)));
    h.seconds(1.0);
    EXPECT_FALSE(onBoard(*game, coin));
    EXPECT_EQ(game->m_pLblCoin->getString(), "       42G");
    ASSERT_TRUE(h.step(static_cast<int32_t>(PadMove::Front)));
    EXPECT_EQ(h.value("COIN"), "42") << "one coin, one credit";
    EXPECT_EQ(h.stored("SAV_000"), "") << "collecting commits nothing";
}

TEST(StageCoins, BalanceStopsAtItsLargestValue) {
    StageHarness h;
    const std::string map = writeOpenMap();
    SceneGameOpen* game = startOpen(h, map, PosEx(5, 5), PosEx(10, 10));
    game->layCoin(PosEx(3, 3));
    h.setValue("COIN", "4294967295");
    PosEx cell(3, 3);
    game->moveCoin(cell);
    EXPECT_EQ(h.value("COIN"), "4294967295");
    h.seconds(1.0);
    EXPECT_EQ(game->m_pLblCoin->getString(), "4294967295G");
}

TEST(StageCoins, RewardFlightCreditsNothingAndRefreshesTheCounter) {
    StageHarness h;
    const std::string map = writeOpenMap();
    SceneGameOpen* game = startOpen(h, map, PosEx(5, 5), PosEx(10, 10));
    h.setValue("COIN", "7");
    game->updateCoin();
    const size_t children = game->m_pLayerBoard->getChildren().size();
    game->moveCoinClear(PosEx(8, 8));
    EXPECT_EQ(game->m_pLayerBoard->getChildren().size(), children + 1);
    EXPECT_EQ(h.value("COIN"), "7");
    h.setValue("COIN", "57");  // the caller credits the reward
    h.seconds(1.3);
    EXPECT_EQ(game->m_pLayerBoard->getChildren().size(), children) << "the flying coin is gone";
    EXPECT_EQ(game->m_pLblCoin->getString(), "       57G");
}

}  // namespace
