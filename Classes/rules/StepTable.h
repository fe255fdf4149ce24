// The step table: for each of the six pad moves and the hero's facing, the
// cells the hero and a held object pass through, the new facing, and for the
// four arcs the pivot, start angle and turning sense. How an arc is drawn in
// board-layer points lives with the scene, in gameplay/ArcGeometry.h.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "rules/MoveInfo.h"
#include "rules/PosEx.h"

// The pad codes held in the scene's m_lKey (0 = none).
enum class PadMove : int32_t {
    None = 0,
    Front = 1,
    RFront = 2,
    LFront = 3,
    Back = 4,
    RBack = 5,
    LBack = 6,
};

// A pad code as a move; None for anything outside 1 .. 6.
PadMove padMoveFromCode(int32_t lKey);

struct StepPlan {
    PadMove move = PadMove::None;
    bool bArc = false;                // RFront, LFront, RBack, LBack
    std::vector<PosEx> aryPath;       // hero: target (straight) or corner, target (arc)
    std::vector<PosEx> aryPathObj;    // held object, which starts in front of the hero
    int32_t lNewDir = 0;              // facing after the step (unchanged for Front and Back)
    PosEx posPivot;                   // arcs only: the cell the hero swings around
    float fStartAngle = 0.0f;         // arcs only: degrees, counterclockwise from +x
    int32_t lSign = 0;                // arcs only: +1 counterclockwise, -1 clockwise
};

// The plan of move from cell pos with facing lDir (codes other than 1, 2, 4
// count as 3). Empty paths when move is None.
StepPlan planStep(const PosEx& pos, int32_t lDir, PadMove move);
