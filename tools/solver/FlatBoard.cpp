#include "tools/solver/FlatBoard.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

#include "board/BoardRules.h"
#include "board/StepTable.h"
#include "tools/solver/CarryTable.h"

namespace solver {

namespace {

int8_t cellOrNone(const PosEx& p) {
    const bool on = p.x >= kBoardMin && p.x <= kBoardMax && p.y >= kBoardMin && p.y <= kBoardMax;
    return on ? static_cast<int8_t>(cellIndex(p)) : static_cast<int8_t>(-1);
}

int32_t manhattan(int32_t a, int32_t b) {
    return std::abs(a % 11 - b % 11) + std::abs(a / 11 - b / 11);
}

int32_t halfUp(int32_t v) { return (v + 1) / 2; }

}  // namespace

FlatBoard::FlatBoard(const StageDef& def, const TileLayers& layers, bool bRubble) : m_def(def), m_bRubble(bRubble) {
    const BoardState empty;
    for (int32_t c = 0; c < kCells; ++c) {
        const PosEx p = cellAt(c);
        m_floor[static_cast<size_t>(c)] = isMoveOkPlayer(layers, empty, p, false);
        m_pit[static_cast<size_t>(c)] = isPitfall(layers, p, false);
        if (m_floor[static_cast<size_t>(c)]) ++m_lFloor;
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

    if (m_bRubble) {
        for (int32_t c = 0; c < kCells; ++c) {
            if (m_floor[static_cast<size_t>(c)] || (def.rectRubble && def.rectRubble->contains(cellAt(c)))) {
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
            if (!m_bRubble) return false;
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

// Every step moves the hero, and the held object, by at most two cells along
// the floor; a rock off the targets must be grabbed, and a grab needs a free
// hand. So: the walk to the first object, the grabs and releases still
// needed, and half the rocks' floor distance to the targets they must fill.
int32_t FlatBoard::estimate(const FlatState& s) const {
    if (m_aryTarget.empty()) return kFar;
    const CellSet objects = s.objects();
    if (m_bGoalOnly && !objects.any()) {
        const uint8_t d = m_dist[0][s.hero];
        return d == kFar ? kFar : halfUp(d);
    }
    if (m_bGoalOnly && s.rubble.any()) return 0;  // rubble on a base stage: no bound worth the care

    int32_t lEmpty = 0;   // targets still to fill
    int32_t lCarry = 0;   // each of them: its nearest rock's distance
    for (size_t i = 0; i < m_aryTarget.size(); ++i) {
        const uint8_t t = m_aryTarget[i];
        const bool filled = m_def.clear == ClearKind::Trash ? s.rocks.has(t) : objects.has(t);
        if (filled) continue;
        ++lEmpty;
        int32_t nearest = kFar;
        s.rocks.forEach([&](int32_t c) { nearest = std::min<int32_t>(nearest, m_dist[i][static_cast<size_t>(c)]); });
        if (nearest == kFar) return kFar;
        lCarry += nearest;
    }
    if (lEmpty == 0) return 0;
    if (!m_bGoalOnly && s.rocks.count() == static_cast<int32_t>(m_aryTarget.size())) {
        // Every rock ends on a target: each travels at least to its nearest one.
        int32_t lEach = 0;
        bool dead = false;
        s.rocks.forEach([&](int32_t c) {
            const uint8_t d = m_distNearest[static_cast<size_t>(c)];
            dead = dead || d == kFar;
            lEach += d;
        });
        if (dead) return kFar;
        lCarry = std::max(lCarry, lEach);
    }
    const int32_t front = s.held ? this->front(s.hero, s.dir) : -1;
    const bool bHoldRock = front >= 0 && s.rocks.has(front);
    const int32_t grabs = lEmpty - (bHoldRock ? 1 : 0);
    const int32_t releases = s.held ? grabs : std::max(grabs - 1, 0);
    int32_t walk = 0;
    if (!s.held) {
        int32_t nearest = kFar;
        objects.forEach([&](int32_t c) { nearest = std::min(nearest, manhattan(s.hero, c)); });
        walk = halfUp(std::max(nearest - 1, 0));
    }
    return std::max(walk + grabs + releases + halfUp(lCarry), carryBound(s));
}

namespace {

// The least sum of cost[target][rock] over the ways to give every target its
// own rock (kFar * kMaxRocks when there is none).
int32_t cheapestAssignment(const int32_t (&cost)[kMaxRocks][kMaxRocks], size_t lTargets, int32_t lRocks) {
    constexpr int32_t kNone = kFar * kMaxRocks;
    const size_t lMasks = size_t{1} << lRocks;
    std::array<int32_t, size_t{1} << kMaxRocks> best;
    std::fill(best.begin(), best.begin() + static_cast<std::ptrdiff_t>(lMasks), kNone);
    best[0] = 0;
    int32_t total = kNone;
    for (size_t mask = 0; mask < lMasks; ++mask) {
        const int32_t done = __builtin_popcountll(mask);
        if (best[mask] >= kNone || static_cast<size_t>(done) > lTargets) continue;
        if (static_cast<size_t>(done) == lTargets) {
            total = std::min(total, best[mask]);
            continue;
        }
        for (int32_t i = 0; i < lRocks; ++i) {
            if ((mask >> i) & 1) continue;
            const int32_t v = cost[done][i];
            if (v >= kFar) continue;
            const size_t next = mask | (size_t{1} << i);
            best[next] = std::min(best[next], best[mask] + v);
        }
    }
    return total;
}

}  // namespace

int32_t FlatBoard::carryBound(const FlatState& s) const {
    const size_t lTargets = m_aryTarget.size();
    int32_t rocks[kMaxRocks];
    int32_t lRocks = 0;
    s.rocks.forEach([&](int32_t c) {
        if (lRocks < kMaxRocks) rocks[lRocks++] = c;
    });
    if (lTargets == 0 || lTargets > static_cast<size_t>(kMaxRocks)) return 0;
    // Where any object fills a target, rubble could stand in for a rock.
    if (m_def.clear != ClearKind::Trash && s.rubble.any()) return 0;
    if (static_cast<size_t>(lRocks) < lTargets) return kFar;
    const int32_t heldCell = s.held ? front(s.hero, s.dir) : -1;
    // whole[j][i]: rock i onto target j with the presses and the step before
    // the grab; steps[j][i]: the steps made holding it alone.
    int32_t whole[kMaxRocks][kMaxRocks];
    int32_t steps[kMaxRocks][kMaxRocks];
    for (size_t j = 0; j < lTargets; ++j) {
        for (int32_t i = 0; i < lRocks; ++i) {
            const int32_t c = rocks[i];
            int32_t v = kFar;
            int32_t w = kFar;
            if (c == m_aryTarget[j]) {
                v = 0;
                w = 0;
            } else if (c == heldCell) {
                const uint8_t carry = m_carry[j][static_cast<size_t>(c * 4 + s.dir - 1)];
                if (carry != kFar) v = carry + 1;  // carry, let go
                w = m_carryPure[j][static_cast<size_t>(c * 4 + s.dir - 1)];
            } else {
                // A step with empty hands, grab, carry, let go.
                for (int32_t dir = 1; dir <= 4; ++dir) {
                    const uint8_t carry = m_carry[j][static_cast<size_t>(c * 4 + dir - 1)];
                    if (carry != kFar) v = std::min<int32_t>(v, carry + 3);
                    w = std::min<int32_t>(w, m_carryPure[j][static_cast<size_t>(c * 4 + dir - 1)]);
                }
            }
            whole[j][i] = v;
            steps[j][i] = w;
        }
    }
    int32_t total = cheapestAssignment(whole, lTargets, lRocks);
    if (total >= kFar * kMaxRocks) return kFar;
    if (total == 0) return 0;
    // The last rock clears the stage as it lands, without being let go.
    total -= 1;
    // Rubble in the way: a step before its grab, the grab, a step, the release.
    const int32_t lBlocking = rubbleInTheWay(s, rocks, lRocks, heldCell);
    if (lBlocking >= kFar) return kFar;
    total += 4 * lBlocking;
    const bool bHoldOther = heldCell >= 0 && !s.rocks.has(heldCell);
    if (bHoldOther) total += 1;  // let go of the rubble first
    int32_t walk = 0;
    if (!s.held) {
        // Every grab but the first follows a step with empty hands since the
        // last release; the first follows the walk to some object on the
        // floor (the search grabs nothing inside a wall, see worthGrabbing).
        int32_t nearest = kFar;
        s.objects().forEach([&](int32_t c) {
            if (m_floor[static_cast<size_t>(c)]) nearest = std::min(nearest, manhattan(s.hero, c));
        });
        walk = halfUp(std::max(nearest - 1, 0));
        total += walk - 1;
    }
    const int32_t climb = climbBound(s, rocks, lRocks, steps, walk);
    if (climb >= kFar) return kFar;
    // The rubble's presses are not among the climb's moves.
    return std::min<int32_t>(std::max(total, climb + 2 * lBlocking), kFar - 1);
}

// A rock travels from cell to neighbouring cell, never through a wall or a
// pit, and every rubble on its way must have been moved before it passes:
// each rock needs at least as many rubble moved as the fewest on any way
// from it to a target. The most any rock needs is the bound (kFar: a rock
// with no way at all).
int32_t FlatBoard::rubbleInTheWay(const FlatState& s, const int32_t* rocks, int32_t lRocks, int32_t heldCell) const {
    if (!s.rubble.any()) return 0;
    std::array<uint8_t, kCells> cost;
    cost.fill(kFar);
    // A 0-1 breadth-first search: a ring that takes free cells at the front
    // and rubble at the back; a cell enters it at most once per lowering.
    constexpr int32_t kRing = 2048;
    std::array<uint8_t, kRing> ring;
    int32_t head = kRing / 2;
    int32_t tail = kRing / 2;
    auto push = [&](int32_t c, bool bFront) {
        if (bFront) {
            head = (head + kRing - 1) % kRing;
            ring[static_cast<size_t>(head)] = static_cast<uint8_t>(c);
        } else {
            ring[static_cast<size_t>(tail)] = static_cast<uint8_t>(c);
            tail = (tail + 1) % kRing;
        }
    };
    auto weight = [&](int32_t c) { return s.rubble.has(c) && c != heldCell ? 1 : 0; };
    for (uint8_t t : m_aryTarget) {
        if (!m_floor[t] || m_pit[t]) continue;
        const int32_t w = weight(t);
        if (w < cost[t]) {
            cost[t] = static_cast<uint8_t>(w);
            push(t, w == 0);
        }
    }
    while (head != tail) {
        const int32_t c = ring[static_cast<size_t>(head)];
        head = (head + 1) % kRing;
        for (int32_t dir = 1; dir <= 4; ++dir) {
            const int32_t n = front(c, dir);
            if (n < 0 || !m_floor[static_cast<size_t>(n)] || m_pit[static_cast<size_t>(n)]) continue;
            const int32_t w = weight(n);
            if (cost[c] + w >= cost[static_cast<size_t>(n)]) continue;
            cost[static_cast<size_t>(n)] = static_cast<uint8_t>(cost[c] + w);
            push(n, w == 0);
        }
    }
    int32_t most = 0;
    for (int32_t i = 0; i < lRocks; ++i) {
        if (m_targets.has(rocks[i])) continue;
        most = std::max<int32_t>(most, cost[static_cast<size_t>(rocks[i])]);
    }
    return most;
}

// The hero rises or falls one row at most per step, and while it holds a
// rock it stays within a row of it. So over a carry of the rock from row a
// to row b the hero itself gains at least b - a - 2 rows, and whatever the
// rocks still have to climb in all, less two rows per carry, less the
// hero's own rise to the target row (and one beyond), it must come back
// down on steps made without a rock. Counted with the presses (two per
// carry, one fewer at the end) the carries cancel out:
//   moves >= carrying steps + climb - (target row + 1 - hero row) - 1,
// and never less than the presses and empty steps of one carry per rock.
// The same holds downwards and, for targets in one column, sideways. It
// needs every rock to end on a target, so that a rock lying on a target now
// either stays or moves within the targets' row.
int32_t FlatBoard::climbBound(const FlatState& s, const int32_t* rocks, int32_t lRocks,
                              const int32_t (&steps)[kMaxRocks][kMaxRocks], int32_t walk) const {
    if (static_cast<size_t>(lRocks) != m_aryTarget.size() || !(m_bTargetsInRow || m_bTargetsInColumn)) return 0;
    const int32_t lCarry = cheapestAssignment(steps, m_aryTarget.size(), lRocks);
    if (lCarry >= kFar * kMaxRocks) return kFar;
    int32_t lMoving = 0;
    int32_t up = 0, down = 0, right = 0, left = 0;
    const int32_t ty = m_aryTarget[0] / 11;
    const int32_t tx = m_aryTarget[0] % 11;
    for (int32_t i = 0; i < lRocks; ++i) {
        if (m_targets.has(rocks[i])) continue;
        ++lMoving;
        up += ty - rocks[i] / 11;
        down += rocks[i] / 11 - ty;
        right += tx - rocks[i] % 11;
        left += rocks[i] % 11 - tx;
    }
    if (lMoving == 0) return 0;
    const int32_t hy = s.hero / 11;
    const int32_t hx = s.hero % 11;
    int32_t climb = 0;
    if (m_bTargetsInRow) climb = std::max({climb, up - (ty + 1 - hy), down - (hy - (ty - 1))});
    if (m_bTargetsInColumn) climb = std::max({climb, right - (tx + 1 - hx), left - (hx - (tx - 1))});
    // Presses and empty steps: with nothing held, the walk, then per rock a
    // grab and a release (none after the last) and a step before each later
    // grab; with something held, one grab fewer and no walk.
    const int32_t floorMoves = s.held ? 3 * lMoving - 3 : 3 * lMoving - 2 + walk;
    const int32_t rest = s.held ? climb - 2 : climb - 1;
    return lCarry + std::max(floorMoves, rest);
}

int32_t FlatBoard::guess(const FlatState& s, int32_t lower) const {
    if (lower == kFar || (m_bGoalOnly && !s.objects().any())) return lower;
    int32_t h = 0;
    int32_t nearest = kFar;
    s.rocks.forEach([&](int32_t c) {
        if (m_targets.has(c)) return;
        h += 6 + 2 * std::min<int32_t>(m_distNearest[static_cast<size_t>(c)], 30);
        nearest = std::min(nearest, manhattan(s.hero, c));
    });
    if (nearest != kFar) h += nearest;
    return std::max(h, lower);
}

}  // namespace solver
