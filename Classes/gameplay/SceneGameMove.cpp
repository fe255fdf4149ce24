// [MOVE] of SceneGame: one step of the hero for the held pad direction. The
// step is resolved by the board rules when it starts; the functions here run
// its two halves as actions and, at the midpoint (straight) or the 45-degree
// point (arc) and at the arrival, play the events the rules listed for that
// point: the held object's moves, the bump, the turn and the arrival.
#include "gameplay/SceneGame.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/EaseActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "gameplay/ArcGeometry.h"
#include "gameplay/BoardGeometry.h"
#include "rules/BoardRules.h"
#include "rules/StepTable.h"
#include "store/GameApp.h"
#include "widgets/Chara.h"

namespace {

constexpr float kHalfStepTime = 0.15f;   // each half of a straight step
constexpr float kObjectStepTime = 0.3f;  // the held object's straight move
constexpr float kArcHalfTime = 0.2355f;  // each half of an arc, and each object move in it
constexpr float kHoldingEaseRate = 1.5f; // first half of a straight step while holding
constexpr float kArcStep = 22.5f;        // degrees between the curve's control points

const char* const kStepSound = "sound/wind-knock1.m4a";
const char* const kStoneSound = "sound/tm2_stone000.m4a";

void playSound(const char* file) {
    if (g_pApp) g_pApp->sndPlaySnd(file);
}

void stopSound(const char* file) {
    if (g_pApp) g_pApp->sndStopSnd(file);
}

eng::Vec2 arcPoint(const eng::Vec2& pivot, float angle) { return getArcPoint(pivot, angle); }

eng::BezierConfig toConfig(const BezierPoints& b) {
    eng::BezierConfig config;
    config.endPosition = b.endPosition;
    config.controlPoint1 = b.controlPoint1;
    config.controlPoint2 = b.controlPoint2;
    return config;
}

}  // namespace

bool SceneGame::isStepRunning() const { return m_pYB && m_pYB->getActionByTag(kTagStep) != nullptr; }

const MoveEvent* SceneGame::takeEvent(MoveEventKind kind, const PosEx* cell) {
    if (m_lEventNext >= m_outcome.aryEvent.size()) return nullptr;
    const MoveEvent& next = m_outcome.aryEvent[m_lEventNext];
    if (next.kind != kind || (cell && next.pos != *cell)) return nullptr;
    ++m_lEventNext;
    return &next;
}

void SceneGame::movePlayer() {
    const int32_t lKey = m_pad.getFrameKey();
    if (lKey == 0 || !m_pYB || isStepRunning()) return;
    MoveOutcome outcome = resolveMove(m_layers, getBoardState(), padMoveFromCode(lKey));
    if (outcome.result == StepResult::Ignored) return;  // not in play, or no such pad code

    removeBalloon();
    interruptHint();
    m_outcome = std::move(outcome);
    m_lEventNext = 0;
    m_posObjLanding.reset();

    const StepPlan& plan = m_outcome.plan;
    m_mvInf = m_outcome.mvInf;

    if (!plan.bArc) {
        movePlayer1();
        return;
    }
    eng::Vec2 pivot;
    getPosEx(plan.posPivot.x, plan.posPivot.y, pivot);
    movePlayerT1(pivot, plan.fStartAngle, plan.lSign, plan.lNewDir);
}

void SceneGame::movePlayer1() {
    moveObject(kObjectStepTime, true);

    eng::Vec2 from;
    eng::Vec2 to;
    getPosEx(m_mvInf.posFrom.x, m_mvInf.posFrom.y, from);
    getPosEx(m_mvInf.posTo.x, m_mvInf.posTo.y, to);
    eng::ActionInterval* half = eng::MoveTo::create(kHalfStepTime, (from + to) * 0.5f);
    if (m_pCatch) half = eng::EaseInOut::create(half, kHoldingEaseRate);

    eng::Action* step = eng::Sequence::create(eng::CallFunc::create([] { playSound(kStepSound); }), half,
                                              eng::CallFunc::create([this] { movePlayer2(); }));
    step->setTag(kTagStep);
    m_pYB->runAction(step);
}

void SceneGame::movePlayer2() {
    if (takeEvent(MoveEventKind::Bump)) {
        runBump();
        return;
    }
    eng::Vec2 to;
    getPosEx(m_mvInf.posTo.x, m_mvInf.posTo.y, to);
    eng::Action* step = eng::Sequence::create(eng::MoveTo::create(kHalfStepTime, to),
                                              eng::CallFunc::create([this] { arriveStep(); }));
    step->setTag(kTagStep);
    m_pYB->runAction(step);
}

void SceneGame::movePlayerT1(eng::Vec2 pivot, float angle, long sign, int newFacing) {
    moveObject(kArcHalfTime, true);

    const float s = static_cast<float>(sign);
    m_mvInf.bezier.controlPoint1 = m_pYB->getPosition();
    m_mvInf.bezier.controlPoint2 = arcPoint(pivot, angle + kArcStep * s);
    m_mvInf.bezier.endPosition = arcPoint(pivot, angle + 2 * kArcStep * s);

    eng::Action* step = eng::Sequence::create(
        eng::CallFunc::create([] { playSound(kStepSound); }),
        eng::BezierTo::create(kArcHalfTime, toConfig(m_mvInf.bezier)),
        eng::CallFunc::create([this, pivot, angle, sign, newFacing] {
            movePlayerT2(pivot, angle, sign, newFacing, 3);
        }));
    step->setTag(kTagStep);
    m_pYB->runAction(step);
}

void SceneGame::movePlayerT2(eng::Vec2 pivot, float angle, long sign, int newFacing, int segment) {
    if (m_mvInf.aryPath.size() < 2) return;
    // The object's first move ends with the hero's first 45 degrees.
    landHeldObject();
    if (takeEvent(MoveEventKind::Bump)) {
        runBump();
        return;
    }
    if (tileActionPlayer(m_mvInf.aryPath[0])) return;  // fell at the corner
    moveObject(kArcHalfTime, true);
    if (takeEvent(MoveEventKind::Bump)) {
        runBump();
        return;
    }
    takeEvent(MoveEventKind::Turn);

    const float s = static_cast<float>(sign);
    const float seg = static_cast<float>(segment);
    m_mvInf.bezier.controlPoint1 = m_mvInf.bezier.endPosition;
    m_mvInf.bezier.controlPoint2 = arcPoint(pivot, angle + kArcStep * s * seg);
    m_mvInf.bezier.endPosition = arcPoint(pivot, angle + kArcStep * s * (seg + 1));

    eng::Action* step = eng::Sequence::create(
        eng::CallFunc::create([this, newFacing] { setFacingYB(newFacing); }),
        eng::CallFunc::create([] { playSound(kStepSound); }),
        eng::BezierTo::create(kArcHalfTime, toConfig(m_mvInf.bezier)),
        eng::CallFunc::create([this] { arriveStep(); }));
    step->setTag(kTagStep);
    m_pYB->runAction(step);
}

void SceneGame::arriveStep() {
    // The object's last move ends with the hero's.
    landHeldObject();
    takeEvent(MoveEventKind::Arrive);
    m_posYB = m_mvInf.posTo;
    // A fall applies the rules' board once its animation is over.
    if (!tileActionPlayer(m_posYB)) applyBoardState(m_outcome.after);
    endOfStepCheck();
}

void SceneGame::endOfStepCheck() {
    if (isClear()) {
        m_lStatus = kStatusWon;
        eventComplete();
        effectComplete();
        return;
    }
    checkFront();
}

void SceneGame::moveObject(float duration, bool moveEntry) {
    if (!m_pCatch || m_mvInf.lStepObj >= static_cast<int32_t>(m_mvInf.aryPathObj.size())) return;
    const PosEx cell = m_mvInf.aryPathObj[static_cast<size_t>(m_mvInf.lStepObj)];
    if (takeEvent(MoveEventKind::ObjectBlocked, &cell)) {
        m_mvInf.bBlockObj = true;
        return;
    }
    if (!takeEvent(MoveEventKind::ObjectEnter, &cell)) return;
    m_mvInf.lStepObj += 1;
    if (moveEntry) moveHeldEntry(cell);

    eng::Sprite* sprite = m_pCatch->pSprite;
    m_posObjLanding = cell;
    if (!sprite) return;
    eng::Vec2 to;
    getPosEx2(cell.x, cell.y, to);
    sprite->stopAllActions();
    eng::Action* move = eng::Sequence::create(eng::CallFunc::create([] {
                                                  stopSound(kStoneSound);
                                                  playSound(kStoneSound);
                                              }),
                                              eng::MoveTo::create(duration, to),
                                              eng::CallFunc::create([] { stopSound(kStoneSound); }),
                                              eng::CallFunc::create([this, cell] { landObject(cell); }));
    move->setTag(kTagStep);
    sprite->runAction(move);
}

void SceneGame::landObject(PosEx cell) {
    if (!m_posObjLanding || *m_posObjLanding != cell) return;
    m_posObjLanding.reset();
    tileActionObject(cell);
}

void SceneGame::landHeldObject() {
    if (!m_posObjLanding) return;
    const PosEx cell = *m_posObjLanding;
    if (m_pCatch && m_pCatch->pSprite) {
        eng::Vec2 to;
        getPosEx2(cell.x, cell.y, to);
        m_pCatch->pSprite->stopActionByTag(kTagStep);
        m_pCatch->pSprite->setPosition(to);
        stopSound(kStoneSound);
    }
    landObject(cell);
}

void SceneGame::moveHeldEntry(const PosEx& cell) {
    if (!m_pCatch) return;
    ObjectEx obj = *m_pCatch;
    m_mapObject.erase(m_pCatch->pos);
    obj.pos = cell;
    m_pCatch = &(m_mapObject[cell] = obj);
}

void SceneGame::checkFront() {
    if (isGraspableInFront(getBoardState())) showBalloon("etc/msg_find.png");
}
