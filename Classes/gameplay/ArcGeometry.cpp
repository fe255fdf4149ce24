#include "gameplay/ArcGeometry.h"

#include <cmath>

#include "gameplay/BoardGeometry.h"

namespace {

constexpr double kDegToRad = 0.017453292;  // the game's own value of pi / 180
constexpr double kArcStep = 22.5;          // degrees between control points

}  // namespace

eng::Vec2 getArcPoint(const eng::Vec2& pivot, double fAngle) {
    const double rad = fAngle * kDegToRad;
    const double len = static_cast<double>(g_lTileLen);
    return eng::Vec2(static_cast<float>(pivot.x + len * std::cos(rad)),
                     static_cast<float>(pivot.y + len * std::sin(rad)));
}

ArcCurve getArcCurve(float fWidth, const StepPlan& plan, const PosEx& posFrom) {
    ArcCurve curve;
    curve.pivot = getPosEx(fWidth, plan.posPivot);
    const double angle = plan.fStartAngle;
    const double sign = static_cast<double>(plan.lSign);

    curve.first.controlPoint1 = getPosEx(fWidth, posFrom);
    curve.first.controlPoint2 = getArcPoint(curve.pivot, angle + kArcStep * sign);
    curve.first.endPosition = getArcPoint(curve.pivot, angle + kArcStep * 2 * sign);

    const int segment = 3;  // the second half runs from the third control point on
    curve.second.controlPoint1 = curve.first.endPosition;
    curve.second.controlPoint2 = getArcPoint(curve.pivot, angle + kArcStep * sign * segment);
    curve.second.endPosition = getArcPoint(curve.pivot, angle + kArcStep * sign * (segment + 1));
    return curve;
}
