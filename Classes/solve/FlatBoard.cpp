#include "solve/FlatBoard.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "rules/BoardRules.h"
#include "rules/StepTable.h"
#include "solve/CarryTable.h"

namespace solver {

namespace {

int8_t cellOrNone(const PosEx& p) {
    const bool on = p.x >= kBoardMin && p.x <= kBoardMax && p.y >= kBoardMin && p.y <= kBoardMax;
    return on ? static_cast<int8_t>(cellIndex(p)) : static_cast<int8_t>(-1);
}

}  // namespace

FlatBoard::FlatBoard(const StageDef& def, const TileLayers& layers, bool bRubble) : m_def(def), m_bRubble(bRubble) {
    const BoardState empty;
    for (int32_t c = 0; c < kCells; ++c) {
        const PosEx p = cellAt(c);
        m_floor[static_cast<size_t>(c)] = isMoveOkPlayer(layers, empty, p, false);
        m_pit[static_cast<size_t>(c)] = isPitfall(layers, p, false);
        if (m_floor[static_cast<size_t>(c)]) ++m_lFloor;
        if (m_floor[static_cast<size_t>(c)] && m_pit[static_cast<size_t>(c)]) m_bPitSwallows = true;
    }
    m_steps.resize(static_cast<size_t>(kCells * 4 * 6));
    for (int32_t c = 0; c < kCells; ++c) {
        for (int32_t dir = 1; dir <= 4; ++dir) {
            m_front[static_cast<size_t>(c * 4 + dir - 1)] = cellOrNone(getPosFront(cellAt(c), dir));
            for (int32_t move = 1; move <= 6; ++move) {
                const StepPlan plan = planStep(cellAt(c), dir, static_cast<PadMove>(move));
                FlatStep& e = m_steps[static_cast<size_t>((c * 4 + dir - 1) * 6 + move - 1)];
                for (size_t i = 0; i < plan.aryPath.size() && i < 2; ++i) e.hero[i] = cellOrNone(plan.aryPath[i]);
                for (size_t i = 0; i < plan.aryPathObj.size() && i < 2; ++i) e.object[i] = cellOrNone(plan.aryPathObj[i]);
                e.newDir = static_cast<uint8_t>(plan.lNewDir);
                e.arc = plan.bArc;
            }
        }
    }

    m_bGoalOnly = def.clear == ClearKind::Base;
    if (m_bGoalOnly) {
        if (def.posGoal) m_aryTarget.push_back(static_cast<uint8_t>(cellIndex(*def.posGoal)));
    } else {
        for (const PosEx& p : def.aryPedestal) m_aryTarget.push_back(static_cast<uint8_t>(cellIndex(p)));
    }
    // Floor distances from each target over cells that neither the hero nor
    // a rock can fall from: the estimate's carry and walk distances.
    m_distNearest.fill(kFar);
    for (uint8_t t : m_aryTarget) {
        m_targets.set(t);
        std::array<uint8_t, kCells> dist;
        dist.fill(kFar);
        std::deque<int32_t> queue;
        if (m_floor[t] && !m_pit[t]) {
            dist[t] = 0;
            queue.push_back(t);
        }
        while (!queue.empty()) {
            const int32_t c = queue.front();
            queue.pop_front();
            for (int32_t dir = 1; dir <= 4; ++dir) {
                const int32_t n = front(c, dir);
                if (n < 0 || !m_floor[static_cast<size_t>(n)] || m_pit[static_cast<size_t>(n)] ||
                    dist[static_cast<size_t>(n)] != kFar) {
                    continue;
                }
                dist[static_cast<size_t>(n)] = static_cast<uint8_t>(dist[static_cast<size_t>(c)] + 1);
                queue.push_back(n);
            }
        }
        for (int32_t c = 0; c < kCells; ++c) {
            m_distNearest[static_cast<size_t>(c)] = std::min(m_distNearest[static_cast<size_t>(c)], dist[static_cast<size_t>(c)]);
        }
        m_dist.push_back(dist);
    }

    for (uint8_t t : m_aryTarget) {
        m_carry.push_back(buildCarryTable(*this, t, 3));
        m_carryPure.push_back(buildCarryTable(*this, t, 0));
        m_bTargetsInRow = m_bTargetsInRow && t / 11 == m_aryTarget[0] / 11;
        m_bTargetsInColumn = m_bTargetsInColumn && t % 11 == m_aryTarget[0] % 11;
    }

    m_rubbleSlot.fill(-1);
    if (m_bRubble) {
        for (int32_t c = 0; c < kCells; ++c) {
            if (m_floor[static_cast<size_t>(c)] || (def.rectRubble && def.rectRubble->contains(cellAt(c)))) {
                m_rubbleSlot[static_cast<size_t>(c)] = static_cast<int16_t>(m_rubbleCells.size());
                m_rubbleCells.push_back(static_cast<uint8_t>(c));
            }
        }
    }
}

bool FlatBoard::flatten(const BoardState& state, FlatState& out) const {
    out = FlatState{};
    if (cellOrNone(state.posYB) < 0 || state.lDir < 1 || state.lDir > 4) return false;
    out.hero = static_cast<uint8_t>(cellIndex(state.posYB));
    out.dir = static_cast<uint8_t>(state.lDir);
    for (const auto& entry : state.mapObject) {
        const int8_t c = cellOrNone(entry.first);
        if (c < 0) return false;
        if (entry.second.lKind == kObjectKindRubble) {
            // Rubble is packed over rubbleCells(); a piece anywhere else
            // has no bit of its own, so the board cannot hold it.
            if (!m_bRubble || rubbleSlot(c) < 0) return false;
            out.rubble.set(c);
        } else {
            out.rocks.set(c);
        }
    }
    if (out.rocks.count() > kMaxRocks) return false;
    if (state.posCatch) {
        if (*state.posCatch != getPosFront(state) || state.mapObject.count(*state.posCatch) == 0) return false;
        out.held = true;
    }
    return true;
}

BoardState FlatBoard::expand(const FlatState& s) const {
    BoardState state;
    state.posYB = cellAt(s.hero);
    state.lDir = s.dir;
    if (m_def.posGoal) state.posGoal = *m_def.posGoal;
    auto add = [&state](int32_t c, int32_t kind) {
        ObjectEx obj;
        obj.pos = cellAt(c);
        obj.lKind = kind;
        state.mapObject[obj.pos] = obj;
    };
    s.rocks.forEach([&](int32_t c) { add(c, kObjectKindRock); });
    s.rubble.forEach([&](int32_t c) { add(c, kObjectKindRubble); });
    if (s.held) state.posCatch = getPosFront(state);
    return state;
}

// One step as the rules run it: the held object takes its first cell, an
// arc lands it and tests the corner, the object takes its second cell, the
// target is tested, and the object lands before the hero arrives. A bump,
// a fall of the hero or a rock falling is Refused; rubble that falls is gone.
StepKind FlatBoard::step(const FlatState& s, int32_t move, FlatState& out) const {
    const FlatStep& e = m_steps[static_cast<size_t>((s.hero * 4 + s.dir - 1) * 6 + move - 1)];
    out = s;
    int32_t held = s.held ? front(s.hero, s.dir) : -1;
    bool blocked = false;
    int32_t objectStep = 0;
    int32_t inFlight = -1;
    const int32_t objectCells = e.arc ? 2 : 1;

    auto free = [&](int32_t c) {
        return c >= 0 && m_floor[static_cast<size_t>(c)] && (c == held || !(out.rocks.has(c) || out.rubble.has(c)));
    };
    auto moveObject = [&]() {
        if (held < 0 || objectStep >= objectCells) return;
        const int32_t c = e.object[objectStep];
        if (!free(c)) {
            blocked = true;
            return;
        }
        ++objectStep;
        if (out.rocks.has(held)) {
            out.rocks.reset(held);
            out.rocks.set(c);
        } else {
            out.rubble.reset(held);
            out.rubble.set(c);
        }
        held = c;
        inFlight = c;
    };
    // False when a rock falls: the game is lost.
    auto landObject = [&]() {
        if (inFlight < 0) return true;
        const int32_t c = inFlight;
        inFlight = -1;
        if (held < 0 || !m_pit[static_cast<size_t>(c)]) return true;
        if (out.rocks.has(held)) return false;
        out.rubble.reset(held);
        held = -1;
        return true;
    };

    moveObject();
    if (e.arc) {
        if (!landObject()) return StepKind::Refused;
        const int32_t corner = e.hero[0];
        if (!free(corner) || blocked || m_pit[static_cast<size_t>(corner)]) return StepKind::Refused;
        moveObject();
        if (!free(e.hero[1]) || blocked) return StepKind::Refused;
        out.dir = e.newDir;
    } else if (!free(e.hero[0]) || blocked) {
        return StepKind::Refused;
    }
    if (!landObject()) return StepKind::Refused;
    const int32_t target = e.hero[e.arc ? 1 : 0];
    if (m_pit[static_cast<size_t>(target)]) return StepKind::Refused;
    out.hero = static_cast<uint8_t>(target);
    out.held = held >= 0;
    return isClear(out) ? StepKind::Clear : StepKind::Rest;
}

bool FlatBoard::pressCatch(const FlatState& s, FlatState& out) const {
    out = s;
    if (s.held) {
        out.held = false;
        return true;
    }
    const int32_t f = front(s.hero, s.dir);
    if (f < 0 || !(s.rocks.has(f) || s.rubble.has(f))) return false;
    out.held = true;
    return true;
}

bool FlatBoard::isClear(const FlatState& s) const {
    switch (m_def.clear) {
    case ClearKind::Base:
        if (m_aryTarget.empty()) return false;
        return s.objects().any() ? s.objects().has(m_aryTarget[0]) : s.hero == m_aryTarget[0];
    case ClearKind::Toi:
    case ClearKind::Manji:
        for (uint8_t t : m_aryTarget) {
            if (!s.objects().has(t)) return false;
        }
        return true;
    case ClearKind::Trash:
        for (uint8_t t : m_aryTarget) {
            if (!s.rocks.has(t)) return false;
        }
        return true;
    }
    return false;
}

}  // namespace solver
