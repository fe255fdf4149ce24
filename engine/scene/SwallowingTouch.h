// A node's own touch, in one call: binds a swallowing single-touch listener
// to `node` at scene-graph priority on the director's dispatcher. The
// callbacks get the touch's location (design points), and `ended` is told
// whether the touch was cancelled. Returns the listener (owned by the
// dispatcher) so the caller can remove it.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/input/EventListener.h"

namespace eng {

class Node;

EventListenerTouchOneByOne* addSwallowingTouchListener(Node* node, std::function<bool(const Vec2&)> began,
                                                       std::function<void(const Vec2&)> moved,
                                                       std::function<void(const Vec2&, bool cancelled)> ended);

}  // namespace eng
