// The scheduler: per-frame update callbacks and timers, owned by the Director.
//
// Callbacks added during a tick start counting on the next tick, so a timer of
// d seconds fires on the first tick at which d seconds have passed since the
// tick that made it. Paused targets keep their callbacks but do not advance.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;
    using Callback = std::function<void(float)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // target->update(dt) once a tick, lower priority first.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);

    // fn(elapsed) every interval seconds (0: every tick), repeat + 1 times,
    // the first time after delay. A key is unique per target; scheduling it
    // again replaces the interval and callback.
    void schedule(Callback fn, Node* target, const std::string& key, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(const std::string& key, Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    void unscheduleAllForTarget(Node* target);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Marks the start of a tick: what is added from here on waits for the next.
    void startTick() { ++tick_; }
    // Runs one tick: update callbacks first, then timers.
    void update(float dt);

private:
    struct UpdateEntry {
        Node* target;
        int priority;
        uint64_t addedTick;
        bool removed;
    };
    struct Timer {
        Node* target;
        std::string key;
        Callback fn;
        float interval;
        unsigned repeat;
        float delay;
        double elapsed;
        unsigned timesExecuted;
        bool useDelay;
        uint64_t addedTick;
        bool removed;
    };

    void compact();

    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    std::unordered_set<const Node*> paused_;
    uint64_t tick_ = 0;
    bool updating_ = false;
};

}  // namespace eng
