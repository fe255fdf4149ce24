// BoardBall: the boards around a start, for checking the solver's estimate
// against distances that rest on no estimate. A breadth-first search from the
// start over the moves the search makes keeps every board it meets and the
// moves between them; counted backwards from the moves that clear, those
// give each board's fewest moves to a clear wherever the ball reaches far
// enough to prove it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solve/FlatBoard.h"

namespace solver {

struct BoardBall {
    std::vector<FlatState> boards;  // breadth first from the start (boards[0])
    // Per board: its fewest moves to a clear, or -1 where the ball does not
    // prove it (no clear within reach, or one that a way past the ball's
    // edge could beat).
    std::vector<int32_t> fewest;
};

// The ball around start: whole layers of boards until it holds lMaxBoards
// or no new board comes.
BoardBall exploreBall(const FlatBoard& board, const FlatState& start, size_t lMaxBoards);

}  // namespace solver
