// [COIN] of SceneGame: collecting the coin on a cell the hero enters. The
// balance "COIN" of the slot store is credited at once; the coin then flies
// in an arc to the corner cell (1, 1), and the HUD counter shows the new
// balance when it lands.
#include "board/SceneGame.h"

#include <algorithm>

#include "app/GameApp.h"
#include "chara/Chara.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "store/Conversions.h"

namespace {

constexpr int kZFlyingCoin = 10;
constexpr float kFlightSpeed = 500.0f;  // points per second
constexpr float kMinFlightTime = 0.5f;
constexpr float kFlightHeight = 200.0f;
const PosEx kCoinCorner(1, 1);

}  // namespace

void SceneGame::moveCoin(PosEx& cell) {
    const auto it = m_mapCoin.find(cell);
    if (it == m_mapCoin.end()) return;
    const ObjectEx coin = it->second;
    m_mapCoin.erase(it);

    if (g_pApp) {
        std::string& balance = g_pApp->m_dtSav["COIN"];
        balance = ul2ss(ss2ul(balance) + 1);
        g_pApp->sndPlaySnd("sound/se_coinget_1.m4a");
    }

    eng::Vec2 from;
    eng::Vec2 to;
    getPosEx2(cell.x, cell.y, from);
    getPosEx2(kCoinCorner.x, kCoinCorner.y, to);
    const float time = std::max(Chara::getDur(from.distance(to), kFlightSpeed), kMinFlightTime);
    eng::Sprite* sprite = coin.pSprite;
    if (!sprite) {
        updateCoin();
        return;
    }
    m_pLayerBoard->reorderChild(sprite, kZFlyingCoin);
    sprite->runAction(eng::Sequence::create(eng::JumpTo::create(time, to, kFlightHeight, 1),
                                            eng::CallFunc::create([this, sprite] {
                                                sprite->removeFromParent();
                                                updateCoin();
                                            })));
}
