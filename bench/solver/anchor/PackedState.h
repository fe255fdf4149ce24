// The level solver as it stood before the flat-board search: kept here,
// under its own namespace, as the benchmark's anchor, so the before and
// after figures come from one run on one machine. Not used by the game or
// the solver program.
//
// PackedState: a board at rest packed into three words, the key of the
// solver's visited set. The hero's cell, facing and whether it holds the
// object in front of it, and the rocks' cells (rocks are alike, so their
// cells are sorted) fit the first word; the rubble cells are a bit set over
// the 121 cells. Lives, status and coins are not kept: the solver only
// follows steps that neither bump nor fall, and coins never block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/BoardState.h"

namespace solver_anchor {

constexpr int32_t kMaxRocks = 7;

struct PackedState {
    uint64_t main = 0;     // hero cell (7 bits), facing - 1 (2), held (1), rock cells (7 each, sorted, 127 = none)
    uint64_t rubble0 = 0;  // rubble on cells 0 .. 63 (cell = y * 11 + x)
    uint64_t rubble1 = 0;  // ... and 64 .. 120

    bool operator==(const PackedState& o) const {
        return main == o.main && rubble0 == o.rubble0 && rubble1 == o.rubble1;
    }
    bool operator!=(const PackedState& o) const { return !(*this == o); }
};

size_t hashPacked(const PackedState& s);

// False when the board does not fit: more than kMaxRocks rocks, or something off the board.
bool packState(const BoardState& state, PackedState& out);
// The board back, with posGoal as given, five lives and playing.
BoardState unpackState(const PackedState& packed, const PosEx& posGoal);

int32_t cellIndex(const PosEx& p);
PosEx cellAt(int32_t index);

}  // namespace solver_anchor
