// The mouse wheel over a screen: the scroll view under the pointer moves as
// a drag of the same length would move it (ScrollView::scrollByWheel).
#pragma once

#include "engine/base/Geometry.h"

namespace eng {

// The topmost shown scroll view of the running scene that contains the
// world point scrolls by `notches` (negative scrolls down); false when no
// view there can scroll.
bool scrollWheelAt(const Vec2& point, float notches);

}  // namespace eng
