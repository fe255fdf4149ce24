// MoveInfo: the bookkeeping of the hero's step in progress: where the hero and
// a held object start, which cells they pass, the current curve segment of an
// arc, and how far the object has got. Reset at the start of every step.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "rules/PosEx.h"

// One cubic curve segment of an arc, in board-layer points. The segment starts
// wherever the hero stands when it begins.
struct BezierPoints {
    eng::Vec2 endPosition;
    eng::Vec2 controlPoint1;
    eng::Vec2 controlPoint2;
};

struct MoveInfo {
    PosEx posFrom;                  // hero's cell when the step began
    PosEx posTo;                    // hero's cell when the step ends
    std::vector<PosEx> aryPath;     // hero's cells in order: one (straight) or two (arc: corner, target)
    BezierPoints bezier;            // current curve segment of an arc
    std::vector<PosEx> aryPathObj;  // held object's cells in order
    int32_t lStepObj = 0;           // index of the next object cell (= cells already entered)
    PosEx posFromObj;               // held object's cell when the step began
    PosEx posToObj;                 // held object's cell when the step ends
    bool bBlockObj = false;         // the object's path was found blocked during this step

    void clear() {
        posFrom.clear();
        posTo.clear();
        aryPath.clear();
        bezier = BezierPoints();
        aryPathObj.clear();
        lStepObj = 0;
        posFromObj.clear();
        posToObj.clear();
        bBlockObj = false;
    }
};
