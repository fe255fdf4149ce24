#include "solve/Search.h"

#include <algorithm>
#include <limits>

#include "rules/BoardRules.h"
#include "rules/MoveOutcome.h"
#include "rules/StepTable.h"

namespace solver {

namespace {

constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();
constexpr uint64_t kNoRock = 127;
constexpr int kRockShift = 10;
constexpr size_t kFirstSlots = size_t{1} << 12;
constexpr uint16_t kDeadEnd = 0xFFFF;
constexpr size_t kCheckEvery = 1023;  // expansions between looks at the stop flag and the byte cap

uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A packed board: word 0 holds the hero's cell (7 bits), facing - 1 (2),
// held (1) and the rock cells in ascending order (7 bits each, 127 = none);
// words 1 and 2, where the stage has rubble, one bit per cell of the
// board's rubbleCells().
template <int W>
struct Key {
    uint64_t w[W];

    bool operator==(const Key& o) const {
        for (int i = 0; i < W; ++i) {
            if (w[i] != o.w[i]) return false;
        }
        return true;
    }
    size_t hash() const {
        uint64_t h = mix(w[0]);
        for (int i = 1; i < W; ++i) h = mix(h ^ w[i]);
        return static_cast<size_t>(h);
    }
};

template <int W>
struct Node {
    Key<W> key;
    uint32_t parent;
    uint16_t g;     // moves from the start
    uint16_t h;     // the estimate (or guess) of the moves left (kDeadEnd: not worth a look)
    SolverMove move;  // the move that led here
};

template <int W>
class Packer {
public:
    explicit Packer(const FlatBoard& board) : m_board(board) {}

    Key<W> pack(const FlatState& s) const {
        Key<W> k{};
        uint64_t main = s.hero | (static_cast<uint64_t>(s.dir - 1) << 7) | (static_cast<uint64_t>(s.held) << 9);
        int i = 0;
        s.rocks.forEach([&](int32_t c) { main |= static_cast<uint64_t>(c) << (kRockShift + 7 * i++); });
        for (; i < kMaxRocks; ++i) main |= kNoRock << (kRockShift + 7 * i);
        k.w[0] = main;
        if (W > 1) {
            s.rubble.forEach([&](int32_t c) {
                const int16_t slot = m_board.rubbleSlot(c);
                k.w[1 + slot / 64] |= 1ull << (slot % 64);
            });
        }
        return k;
    }

    FlatState unpack(const Key<W>& k) const {
        FlatState s;
        const uint64_t main = k.w[0];
        s.hero = static_cast<uint8_t>(main & 127);
        s.dir = static_cast<uint8_t>(((main >> 7) & 3) + 1);
        s.held = ((main >> 9) & 1) != 0;
        for (int i = 0; i < kMaxRocks; ++i) {
            const uint64_t c = (main >> (kRockShift + 7 * i)) & 127;
            if (c == kNoRock) break;
            s.rocks.set(static_cast<int32_t>(c));
        }
        for (int word = 1; word < W; ++word) {
            for (uint64_t b = k.w[word]; b != 0; b &= b - 1) {
                s.rubble.set(m_board.rubbleCells()[static_cast<size_t>((word - 1) * 64 + __builtin_ctzll(b))]);
            }
        }
        return s;
    }

private:
    const FlatBoard& m_board;
};

// The visited set: nodes in insertion order and an open-addressing table of
// their indices + 1 (0 = empty slot), at most half full.
template <int W>
class NodeTable {
public:
    void reset(size_t lExpected) {
        m_nodes.clear();
        m_nodes.reserve(lExpected);
        size_t slots = kFirstSlots;
        while (slots < lExpected * 2) slots *= 2;
        m_slots.assign(slots, 0);
    }

    // The node of key, inserted when new; second is true when it was new.
    std::pair<uint32_t, bool> insert(const Key<W>& key, uint32_t parent, uint16_t g, uint16_t h, SolverMove move) {
        if ((m_nodes.size() + 1) * 2 > m_slots.size()) grow();
        const size_t mask = m_slots.size() - 1;
        size_t slot = key.hash() & mask;
        while (m_slots[slot] != 0) {
            const uint32_t index = m_slots[slot] - 1;
            if (m_nodes[index].key == key) return {index, false};
            slot = (slot + 1) & mask;
        }
        m_nodes.push_back(Node<W>{key, parent, g, h, move});
        m_slots[slot] = static_cast<uint32_t>(m_nodes.size());
        return {static_cast<uint32_t>(m_nodes.size() - 1), true};
    }

    Node<W>& at(uint32_t index) { return m_nodes[index]; }
    size_t size() const { return m_nodes.size(); }
    size_t bytes() const { return m_nodes.capacity() * sizeof(Node<W>) + m_slots.capacity() * sizeof(uint32_t); }

private:
    void grow() {
        std::vector<uint32_t> slots(m_slots.size() * 2, 0);
        const size_t mask = slots.size() - 1;
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            size_t slot = m_nodes[i].key.hash() & mask;
            while (slots[slot] != 0) slot = (slot + 1) & mask;
            slots[slot] = static_cast<uint32_t>(i + 1);
        }
        m_slots.swap(slots);
    }

    std::vector<Node<W>> m_nodes;
    std::vector<uint32_t> m_slots;
};

// Open nodes by f = g + weight * h: one stack per f, the lowest f first, the
// latest pushed first within it (which goes deep, towards a solution).
class Buckets {
public:
    void reset() {
        for (auto& b : m_buckets) b.clear();
        m_lLowest = 0;
    }
    void push(size_t f, uint32_t index) {
        if (f >= m_buckets.size()) m_buckets.resize(f + 1);
        m_buckets[f].push_back(index);
        m_lLowest = std::min(m_lLowest, f);
    }
    // False when empty; else the lowest f and a node of it.
    bool pop(size_t& f, uint32_t& index) {
        while (m_lLowest < m_buckets.size() && m_buckets[m_lLowest].empty()) ++m_lLowest;
        if (m_lLowest >= m_buckets.size()) return false;
        f = m_lLowest;
        index = m_buckets[f].back();
        m_buckets[f].pop_back();
        return true;
    }
    size_t lowest() {
        while (m_lLowest < m_buckets.size() && m_buckets[m_lLowest].empty()) ++m_lLowest;
        return m_lLowest;
    }
    size_t bytes() const {
        size_t n = 0;
        for (const auto& b : m_buckets) n += b.capacity() * sizeof(uint32_t);
        return n;
    }

private:
    std::vector<std::vector<uint32_t>> m_buckets;
    size_t m_lLowest = 0;
};

// How many boards a search of this stage may store: the hero's cells and
// facings times the ways to place the rocks on the floor, capped. The
// tables start at this size (and double when it is passed).
size_t firstEstimate(const FlatBoard& board, const FlatState& start, size_t lCap) {
    const double floor = board.floorCells();
    double space = floor * 8;
    const int32_t rocks = start.rocks.count();
    for (int32_t i = 0; i < rocks; ++i) space *= (floor - i) / (i + 1);
    if (board.hasRubble()) space *= 64;
    const double cap = static_cast<double>(std::min<size_t>(lCap, size_t{1} << 20));
    return static_cast<size_t>(std::min(space, cap));
}

template <int W>
class Core {
public:
    explicit Core(const FlatBoard& board) : m_board(board), m_packer(board) {}

    SolveResult solve(const FlatState& start, const SearchLimits& limits, SolutionCache* pCache) {
        SolveResult result;
        const bool bOptimal = limits.lWeight <= 1 && !limits.bGuess;
        const size_t weight = static_cast<size_t>(std::max(limits.lWeight, 1));
        const size_t lEnough = limits.lEnough < 0 ? 0 : static_cast<size_t>(limits.lEnough);
        const bool bStopEarly = !bOptimal || limits.lEnough >= 0;
        m_table.reset(m_lLastStates > 0 ? m_lLastStates : firstEstimate(m_board, start, limits.lMaxStates));
        m_open.reset();

        size_t best = std::numeric_limits<size_t>::max();
        uint32_t bestParent = kNoParent;
        SolverMove bestMove = SolverMove::Front;
        const SolutionCache::Entry* bestTail = nullptr;
        FlatState bestTailState;
        bool bDone = false;
        bool bProven = false;  // the search ran until nothing open could beat best

        const size_t lCut = limits.lCut < 0 ? std::numeric_limits<size_t>::max() : static_cast<size_t>(limits.lCut);
        // The fewest moves need the lower bound; some solution comes sooner with the guess.
        auto order = [&](const FlatState& t, size_t g) -> uint16_t {
            if (limits.bBlind) return 0;
            const int32_t lower = m_board.estimate(t);
            if (lower == kFar || g + static_cast<size_t>(lower) > lCut) return kDeadEnd;
            return static_cast<uint16_t>(bOptimal || !limits.bGuess ? lower : m_board.guess(t, lower));
        };
        const uint16_t h0 = order(start, 0);
        const SolutionCache::Entry* startHit = pCache != nullptr ? pCache->find(start) : nullptr;
        if (startHit != nullptr && (startHit->bExact || !bOptimal)) {
            m_table.insert(m_packer.pack(start), kNoParent, 0, h0, SolverMove::Front);
            best = startHit->lMovesLeft;
            bestTail = startHit;
            bestTailState = start;
            bDone = true;
            bProven = bOptimal;
        } else if (h0 != kDeadEnd) {
            m_table.insert(m_packer.pack(start), kNoParent, 0, h0, SolverMove::Front);
            m_open.push(h0 * weight, 0);
        }

        auto offer = [&](size_t cost, uint32_t parent, SolverMove move, const SolutionCache::Entry* tail,
                         const FlatState& tailState) {
            if (cost >= best || cost > lCut) return;
            best = cost;
            bestParent = parent;
            bestMove = move;
            bestTail = tail;
            bestTailState = tailState;
            if (bStopEarly && (!bOptimal || best <= lEnough)) bDone = true;
        };

        FlatState next;
        while (!bDone) {
            size_t f = 0;
            uint32_t index = 0;
            if (bOptimal && m_open.lowest() >= best) {  // nothing open can beat it
                bProven = true;
                break;
            }
            if (!m_open.pop(f, index)) {
                bProven = bOptimal;
                break;
            }
            const Node<W> node = m_table.at(index);
            if (node.g + weight * node.h != f) continue;  // reached more cheaply since
            const FlatState s = m_packer.unpack(node.key);
            ++result.lExpanded;
            const uint16_t g = static_cast<uint16_t>(node.g + 1);

            auto add = [&](const FlatState& t, SolverMove move) {
                if (pCache != nullptr) {
                    const SolutionCache::Entry* hit = pCache->find(t);
                    if (hit != nullptr && (hit->bExact || !bOptimal)) {
                        offer(g + hit->lMovesLeft, index, move, hit, t);
                        return;
                    }
                }
                const Key<W> key = m_packer.pack(t);
                auto ins = m_table.insert(key, index, g, 0, move);
                Node<W>& n = m_table.at(ins.first);
                if (ins.second) {
                    n.h = order(t, g);
                } else {
                    if (n.g <= g) return;
                    n.g = g;
                    n.parent = index;
                    n.move = move;
                }
                if (n.h != kDeadEnd) m_open.push(g + weight * n.h, ins.first);
            };

            for (int32_t code = 1; code <= 6 && !bDone; ++code) {
                const StepKind kind = m_board.step(s, code, next);
                if (kind == StepKind::Refused) continue;
                if (kind == StepKind::Clear) {
                    offer(g, index, static_cast<SolverMove>(code), nullptr, next);
                    continue;
                }
                add(next, static_cast<SolverMove>(code));
            }
            if (!bDone && m_board.worthGrabbing(s) && m_board.pressCatch(s, next)) {
                add(next, s.held ? SolverMove::Release : SolverMove::Catch);
            }
            if ((result.lExpanded & kCheckEvery) == 0) {
                if (limits.pStop != nullptr && limits.pStop->load(std::memory_order_relaxed)) {
                    result.bStopped = true;
                    break;
                }
                if (limits.lMaxBytes > 0 && m_table.bytes() + m_open.bytes() > limits.lMaxBytes) {
                    if (bOptimal) result.lAtLeast = std::min(m_open.lowest(), best);
                    result.bHitLimit = true;
                    break;
                }
            }
            if (m_table.size() > limits.lMaxStates) {
                if (bOptimal) result.lAtLeast = std::min(m_open.lowest(), best);
                result.bHitLimit = true;
                break;
            }
        }

        result.lStates = m_table.size();
        result.lPeakBytes = m_table.bytes() + m_open.bytes();
        m_lLastStates = std::max(m_lLastStates, result.lStates);
        if (best == std::numeric_limits<size_t>::max()) return result;

        // The moves up to the best arrival, then the clearing move or the cached tail.
        std::vector<uint32_t> chain;
        if (!(bestTail != nullptr && bestParent == kNoParent)) {
            for (uint32_t i = bestParent; i != kNoParent; i = m_table.at(i).parent) chain.push_back(i);
        }
        if (chain.empty()) chain.push_back(0);
        std::reverse(chain.begin(), chain.end());
        for (size_t i = 0; i < chain.size(); ++i) {
            const Node<W>& n = m_table.at(chain[i]);
            result.aryPath.push_back(m_packer.unpack(n.key));
            if (i > 0) result.aryMove.push_back(n.move);
        }
        if (!(bestTail != nullptr && bestParent == kNoParent)) {
            result.aryMove.push_back(bestMove);
            result.aryPath.push_back(bestTailState);
        }
        for (const SolutionCache::Entry* e = bestTail; e != nullptr && e->lMovesLeft > 0;) {
            result.aryMove.push_back(e->move);
            result.aryPath.push_back(e->next);
            e = e->lMovesLeft > 1 ? pCache->find(e->next) : nullptr;
        }
        result.bSolved = result.aryMove.size() == best;
        result.bOptimal = result.bSolved && bProven;
        return result;
    }

private:
    const FlatBoard& m_board;
    Packer<W> m_packer;
    NodeTable<W> m_table;
    Buckets m_open;
    size_t m_lLastStates = 0;
};

}  // namespace

size_t FlatStateHash::operator()(const FlatState& s) const {
    uint64_t h = mix(s.rocks.w[0] ^ (static_cast<uint64_t>(s.hero) << 1));
    h = mix(h ^ s.rocks.w[1] ^ (static_cast<uint64_t>(s.dir) << 56) ^ (static_cast<uint64_t>(s.held) << 63));
    h = mix(h ^ s.rubble.w[0]);
    return static_cast<size_t>(mix(h ^ s.rubble.w[1]));
}

const SolutionCache::Entry* SolutionCache::find(const FlatState& s) const {
    const auto it = m_map.find(s);
    return it == m_map.end() ? nullptr : &it->second;
}

void SolutionCache::learn(const std::vector<FlatState>& aryPath, const std::vector<SolverMove>& aryMove, bool bExact) {
    for (size_t i = 0; i < aryMove.size() && i + 1 < aryPath.size(); ++i) {
        Entry e;
        e.lMovesLeft = static_cast<uint16_t>(aryMove.size() - i);
        e.move = aryMove[i];
        e.bExact = bExact;
        e.next = aryPath[i + 1];
        auto it = m_map.find(aryPath[i]);
        if (it == m_map.end()) {
            m_map.emplace(aryPath[i], e);
        } else if ((bExact && !it->second.bExact) || (it->second.bExact == bExact && e.lMovesLeft < it->second.lMovesLeft)) {
            it->second = e;
        }
    }
}

struct Searcher::Impl {
    explicit Impl(const FlatBoard& board) {
        const size_t rubble = board.rubbleCells().size();
        if (!board.hasRubble()) {
            one = std::make_unique<Core<1>>(board);
        } else if (rubble <= 64) {
            two = std::make_unique<Core<2>>(board);
        } else {
            three = std::make_unique<Core<3>>(board);
        }
    }
    std::unique_ptr<Core<1>> one;
    std::unique_ptr<Core<2>> two;
    std::unique_ptr<Core<3>> three;
};

Searcher::Searcher(const FlatBoard& board) : m_board(board), m_pImpl(std::make_unique<Impl>(board)) {}

size_t statesWithin(const FlatBoard& board, size_t lBytes) {
    // A node, two to four hash slots of 4 bytes, and its entries in the open lists.
    constexpr size_t kBesideNode = 24;
    size_t node = sizeof(Node<1>);
    if (board.hasRubble()) node = board.rubbleCells().size() <= 64 ? sizeof(Node<2>) : sizeof(Node<3>);
    return lBytes / (node + kBesideNode);
}
Searcher::~Searcher() = default;

SolveResult Searcher::solve(const FlatState& start, const SearchLimits& limits, SolutionCache* pCache) {
    if (m_pImpl->one) return m_pImpl->one->solve(start, limits, pCache);
    if (m_pImpl->two) return m_pImpl->two->solve(start, limits, pCache);
    return m_pImpl->three->solve(start, limits, pCache);
}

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

SolveResult solveProblem(const SearchProblem& problem, const SearchLimits& limits) {
    bool bRubble = laysRubble(*problem.pDef);
    for (const auto& entry : problem.start.mapObject) bRubble = bRubble || entry.second.lKind == kObjectKindRubble;
    const FlatBoard board(*problem.pDef, *problem.pLayers, bRubble);
    FlatState start;
    if (!board.flatten(problem.start, start)) return SolveResult{};
    Searcher searcher(board);
    return searcher.solve(start, limits);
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
        if (isStageClear(*problem.pDef, state)) {
            return i + 1 == aryMove.size() ? true : fail(i, "the stage clears before the last move");
        }
    }
    return fail(aryMove.empty() ? 0 : aryMove.size() - 1, "the stage is not cleared");
}

}  // namespace solver
