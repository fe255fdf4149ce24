// PosEx: one cell of the 11 x 11 board, column x from the left and row y from
// the bottom. Cells order by row, then column; that is the key order of every
// map of the board (objects, coins).
#pragma once

#include <cstdint>

struct PosEx {
    int32_t x = 0;  // zeroed rather than left unset, so a forgotten set() reads as (0, 0)
    int32_t y = 0;

    PosEx() = default;
    PosEx(int32_t px, int32_t py) : x(px), y(py) {}

    void clear() { x = 0; y = 0; }
    void set(int32_t px, int32_t py) { x = px; y = py; }

    bool operator<(const PosEx& o) const { return y < o.y || (y == o.y && x < o.x); }
    bool operator==(const PosEx& o) const { return x == o.x && y == o.y; }
    bool operator!=(const PosEx& o) const { return !(*this == o); }
};
