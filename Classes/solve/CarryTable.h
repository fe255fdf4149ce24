// CarryTable: for one target cell, the fewest moves that bring a lone rock
// there, from every way of holding it (the rock's cell and the hero's facing,
// the hero on the cell behind it). The board is empty but for walls and pits,
// so other objects can only make the real carry longer. Letting go and
// grabbing again from another side costs three moves: the two presses and
// the step before the grab (a grab right after a release takes the same
// object back, so some step with empty hands comes between them). Each value
// is a lower bound on what that rock alone still needs: the estimate sums
// them over an assignment of rocks to targets. A table whose regrabs cost
// nothing counts only the steps made holding the rock.
#pragma once

#include <array>
#include <cstdint>

#include "solve/FlatBoard.h"

namespace solver {

// Indexed by cell * 4 + facing - 1; kFar where the target is out of reach
// or the hold is impossible (a wall or a pit behind the rock or under it).
using CarryTable = std::array<uint8_t, kCells * 4>;

// The hero's cell while it holds a rock on cell facing dir (-1 off the board).
int32_t holderCell(const FlatBoard& board, int32_t cell, int32_t dir);

// lRegrab: what letting go and grabbing again from another side costs (3
// moves, see above; 0 for a table of the carrying steps alone).
CarryTable buildCarryTable(const FlatBoard& board, int32_t target, int32_t lRegrab);

}  // namespace solver
