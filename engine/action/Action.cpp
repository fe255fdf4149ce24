#include "engine/action/Action.h"

#include <algorithm>

#include "engine/base/TimeEpsilon.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

// Set before update, so code called from there already sees the action as done.
void ActionInstant::step(float) {
    done_ = true;
    update(1.0f);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
}

bool ActionInterval::isDone() const { return elapsed_ + kTimeEpsilon >= duration_; }

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // A zero duration counts as complete instead of dividing by zero.
    const double t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0;
    update(isDone() ? 1.0f : static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

}  // namespace eng
