// Tolerance for comparing accumulated frame times with durations: 9 frames of
// 1/60 s must count as 0.15 s whichever way the float sums round.
#pragma once

namespace eng {
constexpr double kTimeEpsilon = 1e-6;
}  // namespace eng
