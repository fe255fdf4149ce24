// The drawing geometry of the hero's turning arcs: points on the circle of
// radius g_lTileLen around the pivot cell, and the two cubic curve segments
// (45 degrees each, a control point every 22.5 degrees) that carry the hero
// along an arc plan in board-layer points.
#pragma once

#include "engine/base/Geometry.h"
#include "rules/MoveInfo.h"
#include "rules/PosEx.h"
#include "rules/StepTable.h"

// The point at fAngle degrees on the circle of radius g_lTileLen around pivot.
// Sines and cosines in double precision, the result rounded to float.
eng::Vec2 getArcPoint(const eng::Vec2& pivot, double fAngle);

struct ArcCurve {
    eng::Vec2 pivot;       // board-layer position of the pivot cell's standing point
    BezierPoints first;    // start angle to 45 degrees on
    BezierPoints second;   // 45 to 90 degrees on
};

// The curve segments of an arc plan for a hero starting at posFrom, for
// visible width fWidth. The first segment's first control point is the hero's
// standing position; the second's is the first's end point.
ArcCurve getArcCurve(float fWidth, const StepPlan& plan, const PosEx& posFrom);
