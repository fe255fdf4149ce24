// FlatBoard's lower bound on the moves left (estimate) and the rougher
// guess that steers searches needing only some solution. The bounds are
// explained where they are computed; tests/solver checks the estimate
// against breadth-first proofs.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "solve/FlatBoard.h"

namespace solver {

namespace {

int32_t manhattan(int32_t a, int32_t b) {
    return std::abs(a % 11 - b % 11) + std::abs(a / 11 - b / 11);
}

int32_t halfUp(int32_t v) { return (v + 1) / 2; }

}  // namespace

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
    // The rubble's presses are not among the climb's moves: a grab for each
    // heap, and a release where no pit could swallow it instead (a heap that
    // falls in goes on a step, which may be one of the climb's own).
    const int32_t rubblePresses = m_bPitSwallows ? 1 : 2;
    return std::min<int32_t>(std::max(total, climb + rubblePresses * lBlocking), kFar - 1);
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
