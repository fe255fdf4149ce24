// FlatBoard: a stage compiled for the search. The 121 cells as flat arrays
// (floor, pit), the step table of every cell, facing and pad move as cell
// indices, the stage's targets and the floor distances the estimate reads.
// FlatState is a board at rest as bit sets over the 121 cells; stepFlat and
// catchFlat are the board rules over it, written for speed: the search runs
// them millions of times, where the rules' own functions copy ordered maps.
// tests/solver checks the two against each other on every stage map.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/BoardState.h"
#include "rules/StageDefs.h"
#include "rules/TileLayers.h"

namespace solver {

constexpr int32_t kCells = 121;
constexpr int32_t kMaxRocks = 7;
constexpr uint8_t kFar = 255;  // no path

inline int32_t cellIndex(const PosEx& p) { return p.y * 11 + p.x; }
inline PosEx cellAt(int32_t index) { return PosEx(index % 11, index / 11); }

// A set of cells, bit c for cell c.
struct CellSet {
    uint64_t w[2] = {0, 0};

    bool has(int32_t c) const { return ((w[c >> 6] >> (c & 63)) & 1) != 0; }
    void set(int32_t c) { w[c >> 6] |= 1ull << (c & 63); }
    void reset(int32_t c) { w[c >> 6] &= ~(1ull << (c & 63)); }
    bool any() const { return (w[0] | w[1]) != 0; }
    int32_t count() const { return __builtin_popcountll(w[0]) + __builtin_popcountll(w[1]); }
    CellSet operator|(const CellSet& o) const { return CellSet{{w[0] | o.w[0], w[1] | o.w[1]}}; }
    bool operator==(const CellSet& o) const { return w[0] == o.w[0] && w[1] == o.w[1]; }
    // Calls f(cell) for every cell of the set, in ascending order.
    template <class F>
    void forEach(F f) const {
        for (int k = 0; k < 2; ++k) {
            for (uint64_t b = w[k]; b != 0; b &= b - 1) f(k * 64 + __builtin_ctzll(b));
        }
    }
};

// A board at rest: the hero, its facing, whether it holds the object in
// front of it, and the rocks and the rubble. Lives and coins are not kept:
// the search follows only steps that neither bump nor fall, and coins never block.
struct FlatState {
    CellSet rocks;
    CellSet rubble;
    uint8_t hero = 0;
    uint8_t dir = kDirDown;
    bool held = false;

    CellSet objects() const { return rocks | rubble; }
    bool operator==(const FlatState& o) const {
        return rocks == o.rocks && rubble == o.rubble && hero == o.hero && dir == o.dir && held == o.held;
    }
};

// One entry of the step table; -1 marks a cell off the board.
struct FlatStep {
    int8_t hero[2] = {-1, -1};  // target (straight) or corner, target (arc)
    int8_t object[2] = {-1, -1};
    uint8_t newDir = 0;
    bool arc = false;
};

enum class StepKind : uint8_t { Refused, Rest, Clear };  // bump or fall; a new board; the stage is cleared

class FlatBoard {
public:
    // bRubble: boards may hold rubble (the stage places it, or a test does).
    FlatBoard(const StageDef& def, const TileLayers& layers, bool bRubble);
    FlatBoard(const StageDef& def, const TileLayers& layers) : FlatBoard(def, layers, laysRubble(def)) {}

    // The board of a BoardState; false when it does not fit (more than
    // kMaxRocks rocks, something off the board, a held key not in front).
    bool flatten(const BoardState& state, FlatState& out) const;
    // The BoardState of a flat board: five lives, playing, the stage's goal.
    BoardState expand(const FlatState& s) const;

    // Pad move 1 .. 6 from s: Refused, or the board after it in out.
    StepKind step(const FlatState& s, int32_t move, FlatState& out) const;
    // The catch button: false when it does nothing (nothing held, nothing in front).
    bool pressCatch(const FlatState& s, FlatState& out) const;
    // False where the button would grab rubble that the stage laid inside a
    // wall. Pulling it out only puts an obstacle on the floor: a solution
    // that never grabs it makes the same steps (holding nothing only frees
    // them) in fewer moves, so the search leaves such rubble where it lies.
    bool worthGrabbing(const FlatState& s) const { return s.held || isFloor(front(s.hero, s.dir)); }

    // A lower bound on the moves left from s (kFar: no solution from here).
    int32_t estimate(const FlatState& s) const;
    // A rougher guess that overrates what is left (each rock off the targets
    // as a fetch and twice its distance), which steers a search that only
    // needs some solution; kFar as above.
    int32_t guess(const FlatState& s) const { return guess(s, estimate(s)); }
    // The same from the estimate of s, where the caller has it already.
    int32_t guess(const FlatState& s, int32_t lower) const;

    int32_t front(int32_t cell, int32_t dir) const { return m_front[static_cast<size_t>(cell * 4 + dir - 1)]; }
    bool isFloor(int32_t c) const { return c >= 0 && m_floor[static_cast<size_t>(c)]; }
    bool isPit(int32_t c) const { return c >= 0 && m_pit[static_cast<size_t>(c)]; }
    bool hasRubble() const { return m_bRubble; }
    // The cells rubble can ever lie on (its start cells and the floor), in
    // a fixed order: the rubble bits of a packed key are over this list.
    const std::vector<uint8_t>& rubbleCells() const { return m_rubbleCells; }
    // A cell's place in rubbleCells(), or -1 where rubble can never lie.
    int16_t rubbleSlot(int32_t c) const { return m_rubbleSlot[static_cast<size_t>(c)]; }
    int32_t floorCells() const { return m_lFloor; }
    const StageDef& def() const { return m_def; }

private:
    bool isClear(const FlatState& s) const;
    // The carry tables' bound: rocks assigned to the targets they fill at the
    // least summed carry (grabs and releases included), plus the walk to the
    // first object.
    int32_t carryBound(const FlatState& s) const;
    // The fewest rubble that must be moved before every rock can reach a target.
    int32_t rubbleInTheWay(const FlatState& s, const int32_t* rocks, int32_t lRocks, int32_t heldCell) const;
    // The bound from how far the rocks must climb to the targets' row (see there).
    int32_t climbBound(const FlatState& s, const int32_t* rocks, int32_t lRocks,
                       const int32_t (&steps)[kMaxRocks][kMaxRocks], int32_t walk) const;

    const StageDef& m_def;
    std::array<bool, kCells> m_floor{};
    std::array<bool, kCells> m_pit{};
    std::array<int8_t, kCells * 4> m_front{};
    std::vector<FlatStep> m_steps;  // [cell][dir - 1][move - 1]
    CellSet m_targets;              // the pedestals (the goal of a base stage)
    std::vector<uint8_t> m_aryTarget;
    bool m_bGoalOnly = false;       // a base stage: one goal, reached by the hero when there are no rocks
    std::vector<std::array<uint8_t, kCells>> m_dist;  // per target: floor distance avoiding pits
    std::array<uint8_t, kCells> m_distNearest{};      // to the nearest target
    std::vector<std::array<uint8_t, kCells * 4>> m_carry;      // per target: its CarryTable
    std::vector<std::array<uint8_t, kCells * 4>> m_carryPure;  // the same, the carrying steps alone
    bool m_bTargetsInRow = true;     // every target on one row
    bool m_bTargetsInColumn = true;  // every target in one column
    bool m_bRubble = false;
    bool m_bPitSwallows = false;     // some pit on the floor takes a held object dropped on it
    std::vector<uint8_t> m_rubbleCells;
    std::array<int16_t, kCells> m_rubbleSlot;  // the inverse of m_rubbleCells
    int32_t m_lFloor = 0;
};

}  // namespace solver
