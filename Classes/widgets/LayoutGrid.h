// Layout-grid functions every screen uses to place its pieces: a length cut
// into n equal cells. The order of the float operations is fixed, because it
// decides the last bits of the results and so where things land.
#pragma once

// Centre of cell i of n: float(2i + 1) * total, then divided by float(2n).
float getGlidPos(float total, int n, int i);
// The same centre computed as i * (total / n) + (total / n) / 2.
float getGlidPos2(float total, int n, int i);
// Size of one cell: total / n.
float getGlidSize(float total, int n);
