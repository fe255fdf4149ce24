// The scene against the plain rules: random sequences of pad moves and catch
// presses, played through the headless scene and through resolveMove /
// resolveCatch side by side, must leave the same board after every step:
// hero cell and facing, lives, status, the held object, every object and
// every coin, with the sprites resting where the cells say.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "GameplayHarness.h"
#include "engine/scene/Sprite.h"
#include "rules/BoardRules.h"
#include "rules/MoveOutcome.h"
#include "widgets/Chara.h"

namespace {

std::string describe(const BoardState& s) {
    std::ostringstream out;
    out << "hero (" << s.posYB.x << "," << s.posYB.y << ") dir " << s.lDir << " lives " << s.lLife << " status "
        << s.lStatus << " held ";
    if (s.posCatch) {
        out << "(" << s.posCatch->x << "," << s.posCatch->y << ")";
    } else {
        out << "-";
    }
    out << " objects";
    for (const auto& e : s.mapObject) out << " (" << e.first.x << "," << e.first.y << ")k" << e.second.lKind;
    out << " coins";
    for (const auto& e : s.mapCoin) out << " (" << e.first.x << "," << e.first.y << ")";
    return out.str();
}

struct Action {
    bool bCatch;
    int32_t code;
};

bool isFreeStart(const PosEx& p, const DevStageSetup& setup) {
    const PosEx blocked[] = {PosEx(5, 5), PosEx(3, 6), PosEx(7, 3), PosEx(4, 7)};  // walls and pits
    for (const PosEx& b : blocked) {
        if (p == b) return false;
    }
    return p != setup.posGoal && std::count(setup.aryRock.begin(), setup.aryRock.end(), p) == 0;
}

}  // namespace

TEST(CrossCheck, RandomMovesAgreeWithThePlainRules) {
    constexpr int kMoves = 20000;
    const std::vector<PosEx> rocks = {PosEx(4, 4), PosEx(6, 6), PosEx(6, 3)};
    const std::vector<PosEx> coins = {PosEx(5, 2), PosEx(2, 5), PosEx(8, 8), PosEx(6, 4), PosEx(3, 8)};
    std::vector<PosEx> starts;
    for (int y = 2; y <= 8; ++y) {
        for (int x = 2; x <= 8; ++x) starts.push_back(PosEx(x, y));
    }

    std::mt19937 rng(20240607u);
    GameplayHarness h;
    int moves = 0;
    int games = 0;
    int bumps = 0;
    int falls = 0;
    int objectFalls = 0;
    int wins = 0;
    while (moves < kMoves) {
        DevStageSetup setup;
        setup.ssMapFile = crossMapPath();
        setup.aryRock = rocks;
        setup.aryCoin = coins;
        setup.posGoal = PosEx(8, 2);
        do {
            setup.posHero = starts[rng() % starts.size()];
        } while (!isFreeStart(setup.posHero, setup));
        setup.aryCoin.erase(std::remove(setup.aryCoin.begin(), setup.aryCoin.end(), setup.posHero),
                            setup.aryCoin.end());
        setup.lDir = 1 + static_cast<int32_t>(rng() % 4);
        SceneGameDev* game = h.start(setup);
        ASSERT_NE(game, nullptr);
        ++games;
        h.clearLog();
        const TileLayers& layers = game->getTileLayers();
        BoardState rules = game->getBoardState();
        bool heroFell = false;

        while (moves < kMoves && rules.lStatus == kStatusPlaying) {
            const Action action = (rng() % 4 == 0) ? Action{true, 0} : Action{false, 1 + static_cast<int32_t>(rng() % 6)};
            std::string what;
            if (action.bCatch) {
                what = "catch";
                rules = resolveCatch(rules).after;
                game->menuCallbackCatch(nullptr);
            } else {
                what = "move " + std::to_string(action.code);
                const MoveOutcome out = resolveMove(layers, rules, padMoveFromCode(action.code), false);
                bumps += out.result == StepResult::Bump;
                falls += out.result == StepResult::HeroFall;
                heroFell = heroFell || out.result == StepResult::HeroFall;
                objectFalls += out.bObjectFell;
                rules = out.after;
                // The rules leave the clear test to the caller, after the step's end.
                const bool reachedEnd = std::any_of(out.aryEvent.begin(), out.aryEvent.end(),
                                                    [](const MoveEvent& e) { return e.kind == MoveEventKind::Arrive; });
                if (reachedEnd && isClearBase(rules)) rules.lStatus = kStatusWon;
                ASSERT_TRUE(h.step(action.code)) << what;
                h.settle();
                ++moves;
            }
            const BoardState scene = game->getBoardState();
            ASSERT_EQ(describe(scene), describe(rules)) << "game " << games << ", move " << moves << ", " << what;
            ASSERT_EQ(game->getStepEventsLeft(), 0u);
            // At rest the sprites stand where the cells say (a fallen hero lies in its pit).
            if (!heroFell && !action.bCatch) {
                const eng::Vec2 at = game->m_pYB->getPosition();
                ASSERT_NEAR(at.x, 64.0f * scene.posYB.x, 0.01f) << what;
                ASSERT_NEAR(at.y, 64.0f * scene.posYB.y + 16, 0.01f) << what;
            }
            for (const auto& entry : game->m_mapObject) {
                const eng::Vec2 at = entry.second.pSprite->getPosition();
                ASSERT_NEAR(at.x, 64.0f * entry.first.x, 0.01f) << what;
                ASSERT_NEAR(at.y, 64.0f * entry.first.y, 0.01f) << what;
            }
        }
        wins += rules.lStatus == kStatusWon;
        EXPECT_EQ(game->m_lGameOverCount, rules.lStatus == kStatusLost ? 1 : 0);
        EXPECT_EQ(game->m_lCompleteCount, rules.lStatus == kStatusWon ? 1 : 0);
    }
    // The walk must have met every kind of outcome to mean anything.
    EXPECT_GT(bumps, 100);
    EXPECT_GT(falls, 10);
    EXPECT_GT(objectFalls, 10);
    RecordProperty("games", games);
    RecordProperty("wins", wins);
}
