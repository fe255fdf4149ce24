#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/TimeEpsilon.h"
#include "engine/scene/Node.h"

namespace eng {

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    for (UpdateEntry& e : updates_) {
        if (e.target == target && !e.removed) {
            // An entry already in the list keeps its place until the next compact() sorts by the
            // new priority.
            e.priority = priority;
            return;
        }
    }
    UpdateEntry entry{target, priority, tick_, false};
    // Keep the list ordered by priority; equal priorities in arrival order.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const UpdateEntry& e) { return p < e.priority; });
    if (updating_) {
        // Inserting while iterating would shift indices: append, sort after.
        updates_.push_back(entry);
    } else {
        updates_.insert(at, entry);
    }
    // Passing false does not resume a target that is already paused.
    if (paused) paused_.insert(target);
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (UpdateEntry& e : updates_) {
        if (e.target == target) e.removed = true;
    }
    if (!updating_) compact();
}

void Scheduler::schedule(Callback fn, Node* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    // Rescheduling a live key keeps its elapsed time, run count, repeat and delay.
    for (Timer& t : timers_) {
        if (t.target == target && t.key == key && !t.removed) {
            t.fn = std::move(fn);
            t.interval = interval;
            return;
        }
    }
    timers_.push_back(Timer{target, key, std::move(fn), interval, repeat, delay, 0.0, 0u,
                            delay > 0.0f, tick_, false});
    if (paused) paused_.insert(target);
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    for (Timer& t : timers_) {
        if (t.target == target && t.key == key) t.removed = true;
    }
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return t.target == target && t.key == key && !t.removed;
    });
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    for (Timer& t : timers_) {
        if (t.target == target) t.removed = true;
    }
    for (UpdateEntry& e : updates_) {
        if (e.target == target) e.removed = true;
    }
    // Forgetting the pause matters because a later node could be allocated at the same address and
    // would start out paused.
    paused_.erase(target);
    if (!updating_) compact();
}

void Scheduler::pauseTarget(Node* target) { paused_.insert(target); }
void Scheduler::resumeTarget(Node* target) { paused_.erase(target); }
bool Scheduler::isTargetPaused(const Node* target) const { return paused_.count(target) != 0; }

void Scheduler::update(float dt) {
    updating_ = true;

    // The count is taken up front, so entries appended by callbacks are not visited in this pass.
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        // The removed flag is tested before the target is touched, as the node may already be
        // gone. An entry added after startTick() made tick_ 5 carries 5 and first runs when tick_
        // is 6.
        if (updates_[i].removed || updates_[i].addedTick == tick_) continue;
        Node* target = updates_[i].target;
        if (isTargetPaused(target)) continue;
        // The extra reference keeps the node alive if its own update drops the last other one.
        RefPtr<Node> hold(target);
        target->update(dt);
    }

    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        if (timers_[i].removed || timers_[i].addedTick == tick_) continue;
        if (timers_[i].target && isTargetPaused(timers_[i].target)) continue;
        RefPtr<Node> hold(timers_[i].target);
        timers_[i].elapsed += dt;
        // The callback may add timers (reallocating the vector), so re-read
        // the entry by index after every call.
        while (!timers_[i].removed) {
            Timer& t = timers_[i];
            // A long tick can fire several times: with interval 0.5 and 1.2 elapsed, two calls get
            // 0.5 each and 0.2 carries over. A delay replaces the interval for the first call
            // only.
            const double due = t.useDelay ? t.delay : t.interval;
            if (t.elapsed + kTimeEpsilon < due) break;
            // A timer with interval 0 and no pending delay passes on all the time gathered and
            // starts again from 0.
            const float passed = static_cast<float>(t.interval <= 0.0f && !t.useDelay ? t.elapsed : due);
            t.elapsed = t.interval <= 0.0f && !t.useDelay ? 0.0 : t.elapsed - due;
            t.useDelay = false;
            // The test precedes the increment, so repeat 2 ends on the third call, when
            // timesExecuted is 2.
            const bool last = t.repeat != kRepeatForever && t.timesExecuted >= t.repeat;
            ++t.timesExecuted;
            // Flagging before the call lets the callback schedule the same key again as a new
            // timer.
            if (last) t.removed = true;
            Callback fn = t.fn;  // the callback may unschedule itself
            fn(passed);
            if (timers_[i].interval <= 0.0f) break;  // per-tick timers fire once a tick
        }
    }

    updating_ = false;
    compact();
}

void Scheduler::compact() {
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const UpdateEntry& e) { return e.removed; }),
                   updates_.end());
    // The stable sort puts entries appended during the tick after older ones of equal priority.
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                  timers_.end());
}

}  // namespace eng
