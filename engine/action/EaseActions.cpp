/*
 * Each wrapper holds a reference to an inner interval action and forwards start, stop and update
 * to it. Only the progress changes on the way: update passes t through the subclass's ease curve
 * before the inner action sees it.
 */
#include "engine/action/EaseActions.h"

#include <cmath>

namespace eng {

// The duration is read from inner at construction, so inner must not be null.
EaseRateAction::EaseRateAction(ActionInterval* inner, float rate)
    : ActionInterval(inner->getDuration()), inner_(inner), rate_(rate) {
    inner_->retain();
}

EaseRateAction::~EaseRateAction() { inner_->release(); }

void EaseRateAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseRateAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// From t = 1 on the curve is skipped, so the inner action gets exactly 1, with no rounding from
// pow.
void EaseRateAction::update(float t) { inner_->update(t >= 1.0f ? 1.0f : ease(t)); }

EaseIn* EaseIn::create(ActionInterval* inner, float rate) { return makeAutoreleased<EaseIn>(inner, rate); }
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* inner, float rate) { return makeAutoreleased<EaseOut>(inner, rate); }
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) { return makeAutoreleased<EaseInOut>(inner, rate); }
// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; the halves meet at 0.5.
float EaseInOut::ease(float t) const {
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * std::pow(u, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - u, rate_);
}

}  // namespace eng
