/*
 * Drives a node's position, rotation, scale and opacity from a progress value t. Starting such an
 * action records the node's current value, and each update works from that record and t, not from
 * the previous update, so rounding does not build up. Moves, jumps and curves with an absolute
 * goal turn it into an offset at start, and ScaleBy turns its factors into end values, so
 * startWithTarget has to run before update.
 */
#include "engine/action/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {
namespace {

// t is not clamped: values outside 0 to 1 run past a or b.
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The four weights add up to 1. At t = 0.5 they are 0.125, 0.375, 0.375 and 0.125, so the points
// 0, 0, 10, 10 give 5.
float cubicBezier(float p0, float p1, float p2, float p3, float t) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * t * u * u * p1 + 3.0f * t * t * u * p2 + t * t * t * p3;
}

}  // namespace

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return makeAutoreleased<MoveBy>(duration, delta);
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // target must not be null here, although update tolerates a null target_.
    start_ = target->getPosition();
}
void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return makeAutoreleased<MoveTo>(duration, position);
}
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The base call has to come first, as it fills start_. Going from (10, 0) to (30, 0) the delta
    // becomes (20, 0), and MoveBy::update does the rest.
    delta_ = end_ - start_;
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}
void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void JumpBy::update(float t) {
    if (!target_) return;
    // Each hop is a parabola that peaks at `height` half way through it.
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // With 2 jumps, t = 0.25 gives phase 0.5 and a hop of the full height, as 4 * 0.5 * 0.5 = 1.
    // From t = 1 on the hop is forced to 0, so the jump lands on its delta.
    const float hop = t >= 1.0f ? 0.0f : height_ * 4.0f * phase * (1.0f - phase);
    target_->setPosition(start_ + Vec2(delta_.x * t, delta_.y * t + hop));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return makeAutoreleased<JumpTo>(duration, position, height, jumps);
}
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Replaces the zero delta given to the JumpBy constructor, now that start_ is known.
    delta_ = end_ - start_;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return makeAutoreleased<BezierBy>(duration, config);
}
void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void BezierBy::update(float t) {
    if (!target_) return;
    // The first point is 0 because the curve is computed relative to start_, which is added at the
    // end.
    const float x = cubicBezier(0.0f, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, t);
    const float y = cubicBezier(0.0f, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, t);
    target_->setPosition(start_ + Vec2(x, y));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return makeAutoreleased<BezierTo>(duration, config);
}
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // The offsets are rebuilt from absolute_, which is left as given, so a later start from
    // another position does not shift points that were already shifted.
    config_.controlPoint1 = absolute_.controlPoint1 - start_;
    config_.controlPoint2 = absolute_.controlPoint2 - start_;
    config_.endPosition = absolute_.endPosition - start_;
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return makeAutoreleased<RotateBy>(duration, deltaDegrees);
}
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return makeAutoreleased<RotateTo>(duration, degrees);
}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateTo::update(float t) {
    // The angle runs straight between the two numbers: from 350 to 10 it falls by 340 degrees.
    if (target_) target_->setRotation(lerp(start_, end_, t));
}

ScaleTo* ScaleTo::create(float duration, float scale) { return makeAutoreleased<ScaleTo>(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float sx, float sy) { return makeAutoreleased<ScaleTo>(duration, sx, sy); }
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
    if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) { return makeAutoreleased<ScaleBy>(duration, scale, scale); }
ScaleBy* ScaleBy::create(float duration, float sx, float sy) { return makeAutoreleased<ScaleBy>(duration, sx, sy); }
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The constructor handed the raw factors to ScaleTo as end values; here they become real ones.
    // A node at scale 2 with factor 1.5 ends at 3. byX_ and byY_ keep the factors for another
    // start.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return makeAutoreleased<FadeTo>(duration, opacity); }
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}
void FadeTo::update(float t) {
    if (!target_) return;
    const float value = lerp(static_cast<float>(start_), static_cast<float>(end_), t);
    // Rounds to the nearest step instead of cutting off: from 255 to 0, t = 0.5 gives 127.5, which
    // becomes 128. The cast fits as long as t stays within 0 to 1.
    target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeOut* FadeOut::create(float duration) { return makeAutoreleased<FadeOut>(duration); }
// The fade starts from the node's current opacity, not from 0, so a fully opaque node shows no
// change.
FadeIn* FadeIn::create(float duration) { return makeAutoreleased<FadeIn>(duration); }
DelayTime* DelayTime::create(float duration) { return makeAutoreleased<DelayTime>(duration); }

}  // namespace eng
