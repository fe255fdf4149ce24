#include "bench/solver/anchor/Search.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <queue>

#include "rules/BoardRules.h"
#include "rules/MoveOutcome.h"
#include "rules/StepTable.h"

namespace solver_anchor {

namespace {

constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();

struct Node {
    PackedState key;
    uint32_t parent = kNoParent;
    uint32_t g = 0;  // moves from the start
    SolverMove move = SolverMove::Front;
};

// The visited set: nodes in insertion order and an open-addressing table of
// their indices. Breadth first search reads the nodes in order as its queue.
class NodeTable {
public:
    NodeTable() { m_slots.assign(1u << 12, 0); }

    // The node of key, inserted when new; second is true when it was new.
    std::pair<uint32_t, bool> insert(const PackedState& key, uint32_t parent, uint32_t g, SolverMove move) {
        if ((m_nodes.size() + 1) * 2 > m_slots.size()) grow();
        size_t slot = hashPacked(key) & (m_slots.size() - 1);
        while (m_slots[slot] != 0) {
            const uint32_t index = m_slots[slot] - 1;
            if (m_nodes[index].key == key) return {index, false};
            slot = (slot + 1) & (m_slots.size() - 1);
        }
        m_nodes.push_back(Node{key, parent, g, move});
        m_slots[slot] = static_cast<uint32_t>(m_nodes.size());
        return {static_cast<uint32_t>(m_nodes.size() - 1), true};
    }

    // A node outside the set: the clearing arrival, which ends the search.
    uint32_t appendTerminal(const PackedState& key, uint32_t parent, uint32_t g, SolverMove move) {
        m_nodes.push_back(Node{key, parent, g, move});
        return static_cast<uint32_t>(m_nodes.size() - 1);
    }

    Node& at(uint32_t index) { return m_nodes[index]; }
    size_t size() const { return m_nodes.size(); }

private:
    void grow() {
        std::vector<uint32_t> slots(m_slots.size() * 2, 0);
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            size_t slot = hashPacked(m_nodes[i].key) & (slots.size() - 1);
            while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
            slots[slot] = static_cast<uint32_t>(i + 1);
        }
        m_slots.swap(slots);
    }

    std::vector<Node> m_nodes;
    std::vector<uint32_t> m_slots;  // node index + 1, 0 = empty
};

struct Successor {
    SolverMove move;
    PackedState key;
    bool bClear;
};

PosEx goalOf(const StageDef& def) { return def.posGoal ? *def.posGoal : PosEx(0, 0); }

// Every move from a board at rest that neither bumps nor falls.
void expand(const SearchProblem& problem, const PackedState& key, std::vector<Successor>& out) {
    out.clear();
    const BoardState state = unpackState(key, goalOf(*problem.pDef));
    for (int32_t code = 1; code <= 6; ++code) {
        const MoveOutcome step = resolveMove(*problem.pLayers, state, static_cast<PadMove>(code), false);
        if (step.result != StepResult::Arrive || step.after.lStatus != kStatusPlaying) continue;
        Successor s{static_cast<SolverMove>(code), PackedState{}, isStageClear(*problem.pDef, step.after)};
        if (packState(step.after, s.key)) out.push_back(s);
    }
    const CatchOutcome grab = resolveCatch(state);
    if (grab.result == CatchResult::Catch || grab.result == CatchResult::Release) {
        Successor s{grab.result == CatchResult::Catch ? SolverMove::Catch : SolverMove::Release, PackedState{}, false};
        if (packState(grab.after, s.key)) out.push_back(s);
    }
}

SolveResult tracePath(NodeTable& table, uint32_t index, SolveResult result) {
    std::vector<uint32_t> chain;
    for (uint32_t i = index; i != kNoParent; i = table.at(i).parent) chain.push_back(i);
    std::reverse(chain.begin(), chain.end());
    for (size_t i = 0; i < chain.size(); ++i) {
        const Node& n = table.at(chain[i]);
        result.aryPath.push_back(n.key);
        if (i > 0) result.aryMove.push_back(n.move);
    }
    result.bSolved = true;
    return result;
}

// Distance in plain steps from each cell to the nearest target over floor
// without pits, ignoring objects: the estimate of the best-first search.
class TargetDistance {
public:
    TargetDistance(const SearchProblem& problem) {
        m_dist.assign(121, kFar);
        std::deque<int32_t> queue;
        auto addTarget = [&](const PosEx& p) {
            if (m_dist[static_cast<size_t>(cellIndex(p))] != 0) {
                m_dist[static_cast<size_t>(cellIndex(p))] = 0;
                queue.push_back(cellIndex(p));
            }
        };
        for (const PosEx& p : problem.pDef->aryPedestal) addTarget(p);
        if (problem.pDef->posGoal) addTarget(*problem.pDef->posGoal);
        BoardState empty;
        while (!queue.empty()) {
            const PosEx p = cellAt(queue.front());
            queue.pop_front();
            static const int32_t dx[] = {1, -1, 0, 0};
            static const int32_t dy[] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                const PosEx q(p.x + dx[k], p.y + dy[k]);
                if (!isMoveOkPlayer(*problem.pLayers, empty, q, false) || isPitfall(*problem.pLayers, q, false)) continue;
                int32_t& d = m_dist[static_cast<size_t>(cellIndex(q))];
                if (d == kFar) {
                    d = m_dist[static_cast<size_t>(cellIndex(p))] + 1;
                    queue.push_back(cellIndex(q));
                }
            }
        }
        for (const PosEx& p : problem.pDef->aryPedestal) m_bTarget[static_cast<size_t>(cellIndex(p))] = true;
        if (problem.pDef->posGoal) m_bTarget[static_cast<size_t>(cellIndex(*problem.pDef->posGoal))] = true;
        m_bRocks = !problem.start.mapObject.empty();
    }

    // Moves still needed, roughly: each rock off its targets costs its
    // distance plus the fetching; without rocks, the hero's distance.
    double estimate(const PackedState& key) const {
        const int32_t hero = static_cast<int32_t>(key.main & 127);
        double h = 0;
        bool bAnyRock = false;
        int32_t lNearest = kFar;
        for (int32_t i = 0; i < kMaxRocks; ++i) {
            const int32_t cell = static_cast<int32_t>((key.main >> (10 + 7 * i)) & 127);
            if (cell == 127) break;
            bAnyRock = true;
            if (m_bTarget[static_cast<size_t>(cell)]) continue;
            h += 6.0 + 2.0 * std::min(m_dist[static_cast<size_t>(cell)], 30);
            const PosEx a = cellAt(cell);
            const PosEx b = cellAt(hero);
            lNearest = std::min(lNearest, std::abs(a.x - b.x) + std::abs(a.y - b.y));
        }
        if (!bAnyRock && !m_bRocks) return m_dist[static_cast<size_t>(hero)];
        if (lNearest != kFar) h += lNearest;
        return h;
    }

private:
    static constexpr int32_t kFar = 1000;
    std::vector<int32_t> m_dist;
    std::vector<bool> m_bTarget = std::vector<bool>(121, false);
    bool m_bRocks = false;
};

}  // namespace

const char* moveName(SolverMove m) {
    switch (m) {
    case SolverMove::Front: return "Front";
    case SolverMove::RFront: return "RFront";
    case SolverMove::LFront: return "LFront";
    case SolverMove::Back: return "Back";
    case SolverMove::RBack: return "RBack";
    case SolverMove::LBack: return "LBack";
    case SolverMove::Catch: return "Catch";
    case SolverMove::Release: return "Release";
    }
    return "?";
}

SolveResult solveBfs(const SearchProblem& problem, const SearchLimits& limits, const ProvenSet* pProven) {
    SolveResult result;
    result.bOptimal = pProven == nullptr;
    PackedState start;
    if (!packState(problem.start, start)) return result;
    NodeTable table;
    table.insert(start, kNoParent, 0, SolverMove::Front);
    if (pProven != nullptr && pProven->count(start) != 0) {
        result.lStates = 1;
        return tracePath(table, 0, result);
    }
    std::vector<Successor> next;
    for (uint32_t cursor = 0; cursor < table.size(); ++cursor) {
        const PackedState key = table.at(cursor).key;
        const uint32_t g = table.at(cursor).g;
        expand(problem, key, next);
        ++result.lExpanded;
        for (const Successor& s : next) {
            if (s.bClear) {
                // The same rest state may be stored already, reached by the
                // catch button (which runs no clear test): end on a node of its own.
                result.lStates = table.size();
                return tracePath(table, table.appendTerminal(s.key, cursor, g + 1, s.move), result);
            }
            const auto ins = table.insert(s.key, cursor, g + 1, s.move);
            if (ins.second && pProven != nullptr && pProven->count(s.key) != 0) {
                result.lStates = table.size();
                return tracePath(table, ins.first, result);
            }
        }
        if (table.size() > limits.lMaxStates) {
            result.bHitLimit = true;
            break;
        }
    }
    result.lStates = table.size();
    return result;
}

SolveResult solveBestFirst(const SearchProblem& problem, const SearchLimits& limits, const ProvenSet* pProven) {
    SolveResult result;
    PackedState start;
    if (!packState(problem.start, start)) return result;
    const TargetDistance estimate(problem);
    NodeTable table;
    table.insert(start, kNoParent, 0, SolverMove::Front);
    using Entry = std::pair<double, uint32_t>;  // priority, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    open.push({limits.fWeight * estimate.estimate(start), 0});
    std::vector<Successor> next;
    while (!open.empty()) {
        const Entry top = open.top();
        open.pop();
        const PackedState key = table.at(top.second).key;
        const uint32_t g = table.at(top.second).g;
        if (top.first > g + limits.fWeight * estimate.estimate(key) + 1e-9) continue;  // reopened since
        expand(problem, key, next);
        ++result.lExpanded;
        for (const Successor& s : next) {
            if (s.bClear) {
                result.lStates = table.size();
                return tracePath(table, table.appendTerminal(s.key, top.second, g + 1, s.move), result);
            }
            const auto ins = table.insert(s.key, top.second, g + 1, s.move);
            Node& n = table.at(ins.first);
            if (!ins.second) {
                if (n.g <= g + 1) continue;
                // A shorter way to a stored state: it cannot be an ancestor of
                // this node (those have smaller move counts), so relinking is safe.
                n.parent = top.second;
                n.g = g + 1;
                n.move = s.move;
            }
            if (pProven != nullptr && pProven->count(s.key) != 0) {
                result.lStates = table.size();
                return tracePath(table, ins.first, result);
            }
            open.push({(g + 1) + limits.fWeight * estimate.estimate(s.key), ins.first});
        }
        if (table.size() > limits.lMaxStates) {
            result.bHitLimit = true;
            break;
        }
    }
    result.lStates = table.size();
    return result;
}

bool replayClears(const SearchProblem& problem, const std::vector<SolverMove>& aryMove, std::string* pWhy) {
    BoardState state = problem.start;
    auto fail = [pWhy](size_t i, const char* why) {
        if (pWhy != nullptr) *pWhy = "move " + std::to_string(i + 1) + ": " + why;
        return false;
    };
    for (size_t i = 0; i < aryMove.size(); ++i) {
        const SolverMove m = aryMove[i];
        if (m == SolverMove::Catch || m == SolverMove::Release) {
            const CatchOutcome c = resolveCatch(state);
            const CatchResult want = m == SolverMove::Catch ? CatchResult::Catch : CatchResult::Release;
            if (c.result != want) return fail(i, "the catch button does something else");
            state = c.after;
            continue;
        }
        const MoveOutcome step = resolveMove(*problem.pLayers, state, static_cast<PadMove>(m), false);
        if (step.result != StepResult::Arrive) return fail(i, "the step bumps or falls");
        if (step.after.lStatus != kStatusPlaying) return fail(i, "the game is lost");
        state = step.after;
        const bool bClear = isStageClear(*problem.pDef, state);
        if (bClear) {
            return i + 1 == aryMove.size() ? true : fail(i, "the stage clears before the last move");
        }
    }
    return fail(aryMove.empty() ? 0 : aryMove.size() - 1, "the stage is not cleared");
}

void addProven(const SolveResult& result, ProvenSet& proven) {
    if (!result.bSolved || result.aryPath.empty()) return;
    for (size_t i = 0; i + 1 < result.aryPath.size(); ++i) proven.insert(result.aryPath[i]);
}

}  // namespace solver_anchor
