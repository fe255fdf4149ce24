// Actions that happen at once: calling a function, removing the node,
// showing, hiding and placing it.
#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    void update(float t) override;

    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

private:
    // May be empty; update then marks the action as called and runs nothing.
    std::function<void()> fn_;
    // Lets repeated updates pass without a second call; update is the only place that sets it.
    bool called_ = false;
};

class RemoveSelf : public ActionInstant {
public:
    // Cleanup is on unless the caller passes false; the flag goes unchanged to
    // removeFromParentAndCleanup.
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

private:
    bool cleanup_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;

    explicit Place(const Vec2& position) : position_(position) {}

private:
    // Given to setPosition as it is, with no offset from where the node stands.
    Vec2 position_;
};

}  // namespace eng
