// [TILE] of SceneGame: what the cells the hero enters do to it. A coin there
// is collected; a pit makes the hero slide to its centre, spin and shrink,
// and ends the game; a blocked step bumps the hero back to its start cell
// (with a held object that had moved) and costs a life, the fifth ending the
// game. Whether a cell has a coin or a pit, and whether a step is blocked,
// comes from the step's resolved events.
#include "gameplay/SceneGame.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/EaseActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "rules/BoardRules.h"
#include "store/GameApp.h"
#include "widgets/AssetNames.h"
#include "widgets/Chara.h"
#include "widgets/ScreenParts.h"

namespace {

constexpr float kBumpTime = 0.15f;
constexpr float kFallSlideSpeed = 100.0f;  // points per second
constexpr float kFallSpinTime = 2.0f;
constexpr float kFallSpinDegrees = 540.0f;
constexpr int kZStar = 10;
constexpr float kStarTime = 0.5f;
constexpr float kStarRise = 64.0f;
constexpr float kStarEaseRate = 2.0f;

const char* const kFallSound = "sound/fall02.m4a";
const char* const kBumpSound = kSoundStrike;
const char* const kStoneSound = "sound/tm2_stone000.m4a";

void playSound(const char* file) {
    if (g_pApp) g_pApp->sndPlaySnd(file);
}

}  // namespace

bool SceneGame::tileActionPlayer(PosEx cell) {
    if (takeEvent(MoveEventKind::CoinCollect, &cell)) moveCoin(cell);
    const MoveEvent* fall = takeEvent(MoveEventKind::HeroFall, &cell);
    if (!fall) return false;
    const bool bEndsGame = fall->bEndsGame;
    if (bEndsGame) m_lStatus = kStatusLost;
    fallYB(cell, bEndsGame);
    return true;
}

void SceneGame::fallYB(const PosEx& cell, bool bEndsGame) {
    eng::Vec2 centre;
    getPosEx2(cell.x, cell.y, centre);
    const float slide = Chara::getDur(m_pYB->getPosition().distance(centre), kFallSlideSpeed);
    beginFall(true);
    m_pYB->runAction(eng::Sequence::create(
        eng::MoveTo::create(slide, centre),
        eng::CallFunc::create([this] { setFacingYB(kDirDown); }),
        eng::CallFunc::create([] { playSound(kFallSound); }),
        eng::Spawn::create(eng::RotateBy::create(kFallSpinTime, kFallSpinDegrees),
                           eng::ScaleTo::create(kFallSpinTime, 0.0f)),
        eng::CallFunc::create([this] {
            applyBoardState(m_outcome.after);
            updateLife();
        }),
        eng::CallFunc::create([this, bEndsGame] { endFall(bEndsGame, true); })));
}

void SceneGame::endFall(bool bEndsGame, bool bHoldsResult) {
    m_lFalling -= 1;
    if (bHoldsResult) m_lFallingHolding -= 1;
    if (bEndsGame) m_bGameOverDue = true;
    presentGameOverWhenDue();
}

void SceneGame::presentGameOverWhenDue() {
    if (m_lFallingHolding > 0 || !m_bGameOverDue) return;
    m_bGameOverDue = false;
    effectGameOver();
}

void SceneGame::runBump() {
    std::vector<eng::FiniteTimeAction*> seq;
    moveBack(seq);
    eng::Action* bump = eng::Sequence::create(seq);
    bump->setTag(kTagStep);
    m_pYB->runAction(bump);
}

void SceneGame::moveBack(std::vector<eng::FiniteTimeAction*>& seq) {
    effectStar();
    const float height = m_pYB->getBoundingBox().size.width / 3.0f;
    eng::Vec2 home;
    getPosEx(m_mvInf.posFrom.x, m_mvInf.posFrom.y, home);
    seq.push_back(eng::CallFunc::create([] { playSound(kBumpSound); }));
    seq.push_back(eng::JumpTo::create(kBumpTime, home, height, 1));
    seq.push_back(eng::CallFunc::create([this] { bumpEnd(); }));

    if (!m_pCatch || m_mvInf.lStepObj <= 0) return;
    takeEvent(MoveEventKind::ObjectReturn, &m_mvInf.posFromObj);
    if (g_pApp) g_pApp->sndStopSnd(kStoneSound);
    m_posObjLanding.reset();
    moveHeldEntry(m_mvInf.posFromObj);
    if (eng::Sprite* sprite = m_pCatch->pSprite) {
        eng::Vec2 objHome;
        getPosEx2(m_mvInf.posFromObj.x, m_mvInf.posFromObj.y, objHome);
        sprite->stopAllActions();
        eng::Action* jump = eng::JumpTo::create(kBumpTime, objHome, height, 1);
        jump->setTag(kTagStep);
        sprite->runAction(jump);
    }
}

void SceneGame::bumpEnd() {
    applyBoardState(m_outcome.after);
    updateLife();
    if (m_lStatus != kStatusLost) {
        checkFront();
        return;
    }
    m_bGameOverDue = true;
    presentGameOverWhenDue();
}

int32_t SceneGame::isGameOver() const { return isOutOfLives(m_lLife) ? kStatusLost : 0; }

void SceneGame::effectStar() {
    eng::Sprite* star = eng::Sprite::createWithSpriteFrameName("item/sticon4e-2.png");
    star->setScale(2.0f * scrScale());
    star->setPosition(m_pYB->getPosition());
    if (star->getTexture()) star->getTexture()->setAliasTexParameters();
    m_pLayerBoard->addChild(star, kZStar);
    star->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::Spawn::create(eng::RotateBy::create(kStarTime, 360.0f),
                                                eng::MoveBy::create(kStarTime, eng::Vec2(0, kStarRise))),
                             kStarEaseRate),
        eng::RemoveSelf::create()));
}
