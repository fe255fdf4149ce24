#include "rules/StepTable.h"

#include "rules/BoardState.h"

namespace {

struct Offset {
    int32_t dx;
    int32_t dy;
};

PosEx add(const PosEx& p, Offset a, int32_t times = 1) {
    return PosEx(p.x + a.dx * times, p.y + a.dy * times);
}

Offset neg(Offset a) {
    return Offset{-a.dx, -a.dy};
}

// F, the unit step forward, and R, the unit step to the hero's right.
void getFrontRight(int32_t lDir, Offset& f, Offset& r) {
    switch (lDir) {
    case kDirUp:
        f = {0, 1};
        r = {1, 0};
        break;
    case kDirDown:
        f = {0, -1};
        r = {-1, 0};
        break;
    case kDirLeft:
        f = {-1, 0};
        r = {0, 1};
        break;
    default:
        f = {1, 0};
        r = {0, -1};
        break;
    }
}

int32_t dirOf(Offset a) {
    if (a.dy > 0) return kDirUp;
    if (a.dy < 0) return kDirDown;
    if (a.dx < 0) return kDirLeft;
    return kDirRight;
}

float angleOf(Offset a) {
    if (a.dy > 0) return 90.0f;
    if (a.dy < 0) return 270.0f;
    if (a.dx < 0) return 180.0f;
    return 0.0f;
}

}  // namespace

PadMove padMoveFromCode(int32_t lKey) {
    if (lKey >= 1 && lKey <= 6) {
        return static_cast<PadMove>(lKey);
    }
    return PadMove::None;
}

StepPlan planStep(const PosEx& p, int32_t lDir, PadMove move) {
    Offset f{};
    Offset r{};
    getFrontRight(lDir, f, r);
    const int32_t dir = dirOf(f);

    StepPlan plan;
    plan.move = move;
    plan.lNewDir = dir;
    switch (move) {
    case PadMove::Front:
        plan.aryPath = {add(p, f)};
        plan.aryPathObj = {add(p, f, 2)};
        break;
    case PadMove::Back:
        plan.aryPath = {add(p, neg(f))};
        plan.aryPathObj = {p};
        break;
    case PadMove::RFront: {
        const PosEx corner = add(p, f);
        plan.aryPath = {corner, add(corner, r)};
        plan.aryPathObj = {add(corner, r), add(corner, r, 2)};
        plan.lNewDir = dirOf(r);
        plan.posPivot = add(p, r);
        plan.fStartAngle = angleOf(neg(r));
        plan.lSign = -1;
        break;
    }
    case PadMove::LFront: {
        const PosEx corner = add(p, f);
        plan.aryPath = {corner, add(corner, neg(r))};
        plan.aryPathObj = {add(corner, neg(r)), add(corner, neg(r), 2)};
        plan.lNewDir = dirOf(neg(r));
        plan.posPivot = add(p, neg(r));
        plan.fStartAngle = angleOf(r);
        plan.lSign = 1;
        break;
    }
    case PadMove::RBack: {
        const PosEx corner = add(p, neg(f));
        plan.aryPath = {corner, add(corner, r)};
        plan.aryPathObj = {p, corner};
        plan.lNewDir = dirOf(neg(r));
        plan.posPivot = add(p, r);
        plan.fStartAngle = angleOf(neg(r));
        plan.lSign = 1;
        break;
    }
    case PadMove::LBack: {
        const PosEx corner = add(p, neg(f));
        plan.aryPath = {corner, add(corner, neg(r))};
        plan.aryPathObj = {p, corner};
        plan.lNewDir = dirOf(r);
        plan.posPivot = add(p, neg(r));
        plan.fStartAngle = angleOf(r);
        plan.lSign = -1;
        break;
    }
    case PadMove::None:
        break;
    }
    plan.bArc = plan.aryPath.size() == 2;
    return plan;
}
