// Touches and key events as the game's listeners receive them. Locations are
// in design points (origin bottom left).
#pragma once

#include "engine/base/Geometry.h"

namespace eng {

class Touch {
public:
    Touch(int id, const Vec2& location) : id_(id), start_(location), previous_(location), location_(location) {}
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

// Passed with every touch and key callback; a listener may stop the event
// from reaching listeners after it.
class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

// Key codes the game reacts to; the desktop maps its keys onto these.
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 18,
};

}  // namespace eng
