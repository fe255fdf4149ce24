// Where the focus goes, as plain rules over rectangles: the nearest spot in
// a direction, and the reading order that Tab follows. Nothing here knows a
// node, a key or the screen, so the rules are tested on their own.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

enum class FocusDirection { Up, Down, Left, Right };

// The index of the spot nearest to spots[from] in that direction, or -1
// when none lies that way. A spot lies that way when its centre does; the
// nearest is the one with the least distance along the direction plus
// twice the gap across it, so a spot in line wins over a closer one beside.
int focusNeighbour(const std::vector<Rect>& spots, size_t from, FocusDirection direction);

// The spots' indices in reading order: rows from the top down (spots whose
// centres lie within half the smaller height of each other share a row),
// each row from left to right.
std::vector<size_t> focusReadingOrder(const std::vector<Rect>& spots);

// The spot `step` places after spots[from] in reading order, wrapping round
// at either end.
size_t focusStepInReadingOrder(const std::vector<Rect>& spots, size_t from, int step);

}  // namespace eng
