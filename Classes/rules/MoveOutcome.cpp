#include "rules/MoveOutcome.h"

#include <optional>

#include "rules/BoardRules.h"

namespace {

// Runs one step on a copy of the board, in the order the scene's actions
// reach each check.
class StepRunner {
public:
    StepRunner(const TileLayers& layers, MoveOutcome& out, bool bLog)
        : m_layers(layers), m_out(out), m_s(out.after), m_bLog(bLog) {}

    void run(PadMove move) {
        m_out.plan = planStep(m_s.posYB, m_s.lDir, move);
        const StepPlan& plan = m_out.plan;

        MoveInfo& start = m_out.mvInf;
        start.clear();
        start.posFrom = m_s.posYB;
        start.posTo = plan.aryPath.back();
        start.aryPath = plan.aryPath;
        if (m_s.posCatch) {
            start.aryPathObj = plan.aryPathObj;
            start.posFromObj = getPosFront(m_s);
            start.posToObj = plan.aryPathObj.back();
        }
        m_mv = start;  // the record the step runs on from here
        if (plan.bArc) {
            runArc();
        } else {
            runStraight();
        }
    }

private:
    void runStraight() {
        moveObject(StepPoint::Start);
        // Midpoint: the object has been on its way since the start, so the cell
        // it left is free again.
        if (isBlocked(m_mv.aryPath.front())) {
            bump();
            return;
        }
        arrive();
    }

    void runArc() {
        moveObject(StepPoint::Start);
        // The object's first move and the hero's first 45 degrees end together;
        // the object started first, so it lands first.
        landObject(StepPoint::Middle);
        const PosEx corner = m_mv.aryPath[0];
        if (isBlocked(corner)) {
            bump();
            return;
        }
        m_out.bCornerEntered = true;
        if (enterCell(corner, StepPoint::Middle)) {
            m_out.result = StepResult::HeroFall;
            return;  // the fall replaces the rest of the step
        }
        moveObject(StepPoint::Middle);
        if (isBlocked(m_mv.aryPath[1])) {
            bump();
            return;
        }
        m_s.lDir = m_out.plan.lNewDir;
        addEvent(MoveEventKind::Turn, StepPoint::Middle, m_mv.posTo);
        arrive();
    }

    bool isBlocked(const PosEx& cell) {
        return !isMoveOkPlayer(m_layers, m_s, cell, m_bLog) || m_mv.bBlockObj;
    }

    // The held object takes the next cell of its path: its board entry moves
    // at once, it lands there later (landObject).
    void moveObject(StepPoint point) {
        if (!m_s.posCatch || m_mv.lStepObj >= static_cast<int32_t>(m_mv.aryPathObj.size())) {
            return;
        }
        const PosEx cell = m_mv.aryPathObj[static_cast<size_t>(m_mv.lStepObj)];
        if (!isMoveOkPlayer(m_layers, m_s, cell, m_bLog)) {
            m_mv.bBlockObj = true;
            addEvent(MoveEventKind::ObjectBlocked, point, cell);
            return;
        }
        m_mv.lStepObj += 1;
        moveHeldEntry(cell);
        m_posObjInFlight = cell;
        addEvent(MoveEventKind::ObjectEnter, point, cell);
    }

    // The object's move ends on its cell; a pit there swallows it.
    void landObject(StepPoint point) {
        if (!m_posObjInFlight) {
            return;
        }
        const PosEx cell = *m_posObjInFlight;
        m_posObjInFlight.reset();
        if (!m_s.posCatch || !isPitfall(m_layers, cell, m_bLog)) {
            return;
        }
        bool bEndsGame = false;
        const auto it = m_s.mapObject.find(*m_s.posCatch);
        if (it != m_s.mapObject.end()) {
            bEndsGame = it->second.lKind == kObjectKindRock && loseGame();
            m_s.mapObject.erase(it);
        }
        m_s.posCatch.reset();
        m_out.bObjectFell = true;
        addEvent(MoveEventKind::ObjectFall, point, cell, bEndsGame);
    }

    // The hero enters cell: its coin is collected, then a pit makes it fall.
    // True when it falls.
    bool enterCell(const PosEx& cell, StepPoint point) {
        const auto coin = m_s.mapCoin.find(cell);
        if (coin != m_s.mapCoin.end()) {
            m_s.mapCoin.erase(coin);
            addEvent(MoveEventKind::CoinCollect, point, cell);
        }
        if (!isPitfall(m_layers, cell, m_bLog)) {
            return false;
        }
        const bool bEndsGame = loseGame();
        addEvent(MoveEventKind::HeroFall, point, cell, bEndsGame);
        // The fall ends facing down with the life bar emptied.
        m_s.lDir = kDirDown;
        m_s.lLife = 0;
        return true;
    }

    void arrive() {
        // The object's last move ends with the hero's; it started first.
        landObject(StepPoint::End);
        m_s.posYB = m_mv.posTo;
        addEvent(MoveEventKind::Arrive, StepPoint::End, m_mv.posTo);
        m_out.result = enterCell(m_mv.posTo, StepPoint::End) ? StepResult::HeroFall : StepResult::Arrive;
    }

    void bump() {
        m_out.result = StepResult::Bump;
        addEvent(MoveEventKind::Bump, StepPoint::Middle, m_mv.posFrom);
        // Stopping the object's actions cancels a landing still under way.
        m_posObjInFlight.reset();
        if (m_s.posCatch && m_mv.lStepObj > 0) {
            moveHeldEntry(m_mv.posFromObj);
            m_out.bObjectReturned = true;
            addEvent(MoveEventKind::ObjectReturn, StepPoint::Middle, m_mv.posFromObj);
        }
        m_s.posYB = m_mv.posFrom;
        m_s.lLife -= 1;
        if (isOutOfLives(m_s.lLife)) {
            loseGame();
        }
    }

    void moveHeldEntry(const PosEx& cell) {
        const auto it = m_s.mapObject.find(*m_s.posCatch);
        if (it == m_s.mapObject.end()) {
            m_s.posCatch.reset();  // the held key named no object: hold nothing
            return;
        }
        ObjectEx obj = it->second;
        m_s.mapObject.erase(it);
        obj.pos = cell;
        m_s.mapObject[cell] = obj;
        m_s.posCatch = cell;
    }

    void addEvent(MoveEventKind kind, StepPoint point, const PosEx& pos, bool bEndsGame = false) {
        m_out.aryEvent.push_back(MoveEvent{kind, point, pos, bEndsGame});
    }

    // The board is lost; true when this is the loss that ends the game (it
    // was not lost already).
    bool loseGame() {
        if (m_s.lStatus == kStatusLost) return false;
        m_s.lStatus = kStatusLost;
        return true;
    }

    const TileLayers& m_layers;
    MoveOutcome& m_out;
    BoardState& m_s;
    MoveInfo m_mv;  // the step record as the step runs
    const bool m_bLog;
    std::optional<PosEx> m_posObjInFlight;  // cell the held object is moving onto
};

}  // namespace

MoveOutcome resolveMove(const TileLayers& layers, const BoardState& state, PadMove move, bool bLog) {
    MoveOutcome out;
    out.after = state;
    if (state.lStatus != kStatusPlaying || move == PadMove::None) {
        return out;
    }
    StepRunner runner(layers, out, bLog);
    runner.run(move);
    return out;
}

CatchOutcome resolveCatch(const BoardState& state) {
    CatchOutcome out;
    out.after = state;
    if (state.lStatus != kStatusPlaying) {
        return out;
    }
    if (state.posCatch) {
        out.result = CatchResult::Release;
        out.posObject = *state.posCatch;
        out.after.posCatch.reset();
        return out;
    }
    const PosEx front = getPosFront(state);
    if (state.mapObject.count(front) == 0) {
        out.result = CatchResult::Nothing;
        return out;
    }
    out.result = CatchResult::Catch;
    out.posObject = front;
    out.after.posCatch = front;
    return out;
}

bool isClearBase(const BoardState& state) {
    if (state.lStatus == kStatusLost) {
        return false;
    }
    if (!state.mapObject.empty()) {
        return state.mapObject.count(state.posGoal) != 0;
    }
    return state.posYB == state.posGoal;
}
