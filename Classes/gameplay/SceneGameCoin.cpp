// [COIN] of SceneGame: the coins of a stage. placeCoin scatters a random
// number of them over the free cells when the stage is set up; moveCoin
// collects the one on a cell the hero enters, crediting "COIN" of the slot
// store at once, and flies it in an arc to the corner cell (1, 1), where it
// vanishes and the HUD counter shows the new balance. moveCoinClear flies a
// coin the same way without a credit, for rewards shown on the board.
#include "gameplay/SceneGame.h"

#include <algorithm>

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "rules/BoardRandom.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "widgets/Chara.h"
#include "widgets/ScreenParts.h"

namespace {

constexpr int kZCoin = 4;
constexpr int kZFlyingCoin = 10;
constexpr float kFlightSpeed = 500.0f;  // points per second
constexpr float kMinFlightTime = 0.5f;
constexpr float kFlightHeight = 200.0f;
const PosEx kCoinCorner(1, 1);
const char* const kCoinFrame = "item/i_gld.png";
const char* const kCoinSound = "sound/se_coinget_1.m4a";

eng::Sprite* createCoinSprite() {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(kCoinFrame);
    sprite->setScale(2.0f * scrScale());
    if (sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
    return sprite;
}

}  // namespace

void SceneGame::placeCoin() {
    // Free interior cells, row by row: floor, no object, no pit, neither the
    // hero's cell nor the goal.
    std::vector<PosEx> cells;
    getMovableTile(1, 9, 1, 9, cells);
    Random rand;
    shufflePosEx(cells, rand);

    const double r = eng::randomUniform();
    const double count = r * (0.3 * static_cast<double>(cells.size()) - 1.0) + 1.0;
    const size_t lCoins = std::min(cells.size(), static_cast<size_t>(std::max(count, 0.0)));
    for (size_t i = 0; i < lCoins; ++i) {
        const PosEx& cell = cells[i];
        ObjectEx coin;
        coin.pos = cell;
        coin.pSprite = createCoinSprite();
        eng::Vec2 pos;
        getPosEx2(cell.x, cell.y, pos);
        coin.pSprite->setPosition(pos);
        m_pLayerBoard->addChild(coin.pSprite, kZCoin);
        m_mapCoin[cell] = coin;
    }
}

void SceneGame::moveCoin(PosEx& cell) {
    const auto it = m_mapCoin.find(cell);
    if (it == m_mapCoin.end()) return;
    const ObjectEx coin = it->second;
    m_mapCoin.erase(it);

    if (g_pApp) {
        savAddCoin(g_pApp->m_dtSav, 1);
        g_pApp->sndPlaySnd(kCoinSound);
    }

    eng::Sprite* sprite = coin.pSprite;
    if (!sprite) {
        updateCoin();
        return;
    }
    eng::Vec2 from;
    eng::Vec2 to;
    getPosEx2(cell.x, cell.y, from);
    getPosEx2(kCoinCorner.x, kCoinCorner.y, to);
    const float time = std::max(Chara::getDur(from.distance(to), kFlightSpeed), kMinFlightTime);
    m_pLayerBoard->reorderChild(sprite, kZFlyingCoin);
    sprite->runAction(eng::Sequence::create(eng::JumpTo::create(time, to, kFlightHeight, 1),
                                            eng::CallFunc::create([this, sprite] {
                                                sprite->removeFromParent();
                                                updateCoin();
                                            })));
}

void SceneGame::moveCoinClear(PosEx cell) {
    if (g_pApp) g_pApp->sndPlaySnd(kCoinSound);
    eng::Vec2 from;
    eng::Vec2 to;
    getPosEx2(cell.x, cell.y, from);
    getPosEx2(kCoinCorner.x, kCoinCorner.y, to);
    const float time = std::max(Chara::getDur(from.distance(to), kFlightSpeed), kMinFlightTime);
    eng::Sprite* sprite = createCoinSprite();
    sprite->setPosition(from);
    m_pLayerBoard->addChild(sprite, kZFlyingCoin);
    sprite->runAction(eng::Sequence::create(eng::JumpTo::create(time, to, kFlightHeight, 1),
                                            eng::CallFunc::create([this, sprite] {
                                                sprite->removeFromParent();
                                                updateCoin();
                                            })));
}
