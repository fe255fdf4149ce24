// Easing wrappers: they run an interval action with its progress reshaped.
//   ease in      t^rate
//   ease out     t^(1/rate)
//   ease in-out  ½(2t)^rate for t < ½, then 1 − ½(2 − 2t)^rate
#pragma once

#include "engine/action/Action.h"

namespace eng {

class EaseRateAction : public ActionInterval {
public:
    ~EaseRateAction() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The eased progress for t.
    virtual float ease(float t) const = 0;
    float getRate() const { return rate_; }

protected:
    EaseRateAction(ActionInterval* inner, float rate);
    ActionInterval* inner_;  // retained
    float rate_;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* inner, float rate);
    float ease(float t) const override;
    EaseIn(ActionInterval* inner, float rate) : EaseRateAction(inner, rate) {}
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* inner, float rate);
    float ease(float t) const override;
    EaseOut(ActionInterval* inner, float rate) : EaseRateAction(inner, rate) {}
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* inner, float rate);
    float ease(float t) const override;
    EaseInOut(ActionInterval* inner, float rate) : EaseRateAction(inner, rate) {}
};

}  // namespace eng
