// DriverScript: a solution as a script for the game's scripted driver. The
// script starts the stage, then taps the pad's arrows and the catch button
// at their places in the 640 x 960 design area, waiting after each press
// long enough for the step (0.3 s straight, 0.471 s along an arc) or the
// catch to finish before the next press.
#pragma once

#include <string>
#include <vector>

#include "solve/Search.h"

namespace solver {

struct PadPoint {
    float x;
    float y;
};

// Where a tap presses the button of move m (design points, origin bottom left).
PadPoint padPoint(SolverMove m);
// The wait after pressing it, in seconds.
double waitAfter(SolverMove m);

std::string writeDriverScript(int lStage, const std::vector<SolverMove>& aryMove, const std::string& comment);

}  // namespace solver
