#include "engine/action/CompositeActions.h"

#include <algorithm>

#include "engine/base/TimeEpsilon.h"

namespace eng {
namespace {

// Sums in double to keep rounding small over many steps.
float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    double sum = 0.0;
    for (const FiniteTimeAction* a : actions) sum += a->getDuration();
    return static_cast<float>(sum);
}

float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (const FiniteTimeAction* a : actions) longest = std::max(longest, a->getDuration());
    return longest;
}

// Null entries are dropped first, so the loops over the children need no checks.
void retainAll(std::vector<FiniteTimeAction*>& actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    for (FiniteTimeAction* a : actions) a->retain();
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
}

}  // namespace

// --- Sequence -------------------------------------------------------------

Sequence* Sequence::create(std::vector<FiniteTimeAction*> actions) {
    return makeAutoreleased<Sequence>(std::move(actions));
}

// The base starts with duration 0 because the real one is known only once the nulls are gone.
Sequence::Sequence(std::vector<FiniteTimeAction*> actions) : ActionInterval(0.0f), actions_(std::move(actions)) {
    retainAll(actions_);
    duration_ = totalDuration(actions_);
    // Durations of 1, 0.5 and 2 give starts of 0, 1 and 1.5.
    double start = 0.0;
    for (const FiniteTimeAction* a : actions_) {
        starts_.push_back(start);
        start += a->getDuration();
    }
}

Sequence::~Sequence() { releaseAll(actions_); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Earlier steps were stopped as they ended and later ones have not started, so only the
    // current one can need stopping.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    current_ = actions_.size();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = static_cast<double>(t) * duration_;
    // Stopping the sequence clears target_, so the loop condition notices when a step's callback
    // has stopped it.
    Node* target = target_;
    while (current_ < actions_.size() && target_ == target) {
        FiniteTimeAction* step = actions_[current_];
        // A step is started only when its turn comes, so it captures the node as the previous
        // steps left it.
        if (!currentStarted_) {
            step->startWithTarget(target);
            currentStarted_ = true;
        }
        const double start = starts_[current_];
        const double end = start + step->getDuration();
        // With durations 1 and 0.5, a frame reaching now = 1.1 finishes the first step, then gives
        // the second (1.1 - 1) / 0.5 = 0.2. At t = 1 all remaining steps finish, whatever the
        // rounding of the start times.
        if (t >= 1.0f || now + kTimeEpsilon >= end) {
            step->update(1.0f);
            step->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        const double local = step->getDuration() > 0.0f ? (now - start) / step->getDuration() : 1.0;
        step->update(static_cast<float>(std::clamp(local, 0.0, 1.0)));
        break;
    }
}

// --- Spawn ----------------------------------------------------------------

Spawn* Spawn::create(std::vector<FiniteTimeAction*> actions) { return makeAutoreleased<Spawn>(std::move(actions)); }

Spawn::Spawn(std::vector<FiniteTimeAction*> actions) : ActionInterval(0.0f), actions_(std::move(actions)) {
    retainAll(actions_);
    duration_ = longestDuration(actions_);
}

Spawn::~Spawn() { releaseAll(actions_); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        // With durations 1 and 4, t = 0.25 gives now = 1: the first child ends there while the
        // second is at 0.25.
        const bool ends = t >= 1.0f || now + kTimeEpsilon >= a->getDuration();
        const double local = ends || a->getDuration() <= 0.0f ? 1.0 : now / a->getDuration();
        a->update(static_cast<float>(local));
        if (ends) {
            a->stop();
            finished_[i] = true;
        }
    }
}

// --- Repeat ---------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return makeAutoreleased<Repeat>(action, times); }

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), inner_(action), times_(times) {
    inner_->retain();
}

Repeat::~Repeat() { inner_->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // With times_ at 0 the inner action was never started, and this test leaves it alone.
    if (done_ < times_) inner_->stop();
    done_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (times_ == 0) return;
    const double now = static_cast<double>(t) * times_;  // in units of one round
    // Three rounds at t = 0.5 give now = 1.5: one round is completed, then the second gets 0.5.
    // Counting in rounds avoids dividing by the inner duration, so instant actions can be repeated
    // too.
    while (done_ < times_ && (t >= 1.0f || now + kTimeEpsilon >= done_ + 1.0)) {
        inner_->update(1.0f);
        inner_->stop();
        ++done_;
        if (done_ < times_) inner_->startWithTarget(target_);
    }
    if (done_ < times_) inner_->update(static_cast<float>(std::clamp(now - done_, 0.0, 1.0)));
}

// --- RepeatForever --------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) { return makeAutoreleased<RepeatForever>(action); }

// The base is Action and not FiniteTimeAction, so the other composites cannot take this one as a
// child.
RepeatForever::RepeatForever(ActionInterval* action) : inner_(action) { inner_->retain(); }

RepeatForever::~RepeatForever() { inner_->release(); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Restart as often as the frame's time covers whole rounds, carrying the
    // overshoot into the next round.
    int guard = 0;
    // The target test ends the loop if the action was stopped from inside a step, and the guard
    // limits the restarts made in one frame.
    while (inner_->isDone() && target_ && guard++ < 1000) {
        // Read before the restart, which sets the elapsed time back to 0. A 0.3 second round
        // stepped by 0.7 leaves 0.4, which fills a second round and puts the third at 0.1.
        const double overshoot = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // A round without length is done as soon as it starts, so it runs once per frame instead
        // of looping up to the guard.
        if (inner_->getDuration() <= 0.0f) break;
        inner_->step(static_cast<float>(std::max(0.0, overshoot)));
    }
}

}  // namespace eng
