// Actions made of actions: one after another (Sequence), all at once
// (Spawn), a number of times (Repeat) and without end (RepeatForever).
#pragma once

#include <vector>

#include "engine/action/Action.h"

namespace eng {

// Steps run in order; a step that ends inside a frame hands the rest of the
// frame's time to the next, so every step keeps its exact duration.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::vector<FiniteTimeAction*> actions);
    template <typename... A>
    static Sequence* create(A*... actions) { return create(std::vector<FiniteTimeAction*>{actions...}); }
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    explicit Sequence(std::vector<FiniteTimeAction*> actions);

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<double> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::vector<FiniteTimeAction*> actions);
    template <typename... A>
    static Spawn* create(A*... actions) { return create(std::vector<FiniteTimeAction*>{actions...}); }
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    explicit Spawn(std::vector<FiniteTimeAction*> actions);

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Repeat(FiniteTimeAction* action, unsigned times);

private:
    FiniteTimeAction* inner_;  // retained
    unsigned times_;
    unsigned done_ = 0;
};

// Restarts its action whenever it ends, carrying over the frame's remaining
// time. It is never done; stop it by tag or with the node.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    void update(float) override {}

    explicit RepeatForever(ActionInterval* action);

private:
    ActionInterval* inner_;  // retained
};

}  // namespace eng
