// Touches from the Java activity, already in design points, passed on to the
// engine the way the desktop's input passes its fingers on: a touch must
// start on the design area (a start in the border is dropped, and so is
// everything that touch does later), a second start for an id that is down
// is dropped, moves and ends of an id that is not down are dropped, and a
// move to the point the touch is already at is not repeated. Moves and ends
// outside the design area are passed on, so a finger sliding off a button
// releases it without a click. A point that is not a number never starts or
// moves a touch, and an end at such a point cancels the touch.
#pragma once

#include <map>

#include "engine/base/Geometry.h"

namespace eng {
class EventDispatcher;
}

class NativeTouches {
public:
    // area: the design area touches may start on (origin bottom left).
    explicit NativeTouches(const eng::Size& area) : m_area(area) {}

    void down(int id, const eng::Vec2& point, eng::EventDispatcher& dispatcher);
    void move(int id, const eng::Vec2& point, eng::EventDispatcher& dispatcher);
    void up(int id, const eng::Vec2& point, eng::EventDispatcher& dispatcher);
    // Ends every touch that is down as cancelled (the game went to the
    // background, or a dialog of the activity took the fingers).
    void cancelAll(eng::EventDispatcher& dispatcher);

    bool isDown(int id) const { return m_mapDown.count(id) != 0; }
    bool isInArea(const eng::Vec2& point) const;

private:
    eng::Size m_area;
    std::map<int, eng::Vec2> m_mapDown;  // id -> last point passed on
};
