#include "android/jni/NativeTouches.h"

#include <cmath>

#include "engine/input/EventDispatcher.h"

namespace {

bool isFinite(const eng::Vec2& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

bool NativeTouches::isInArea(const eng::Vec2& point) const {
    // Written so that a NaN coordinate is outside.
    return point.x >= 0.0f && point.x < m_area.width && point.y >= 0.0f && point.y < m_area.height;
}

void NativeTouches::down(int id, const eng::Vec2& point, eng::EventDispatcher& dispatcher) {
    if (isDown(id) || !isInArea(point)) return;
    m_mapDown[id] = point;
    dispatcher.dispatchTouchBegan(id, point);
}

void NativeTouches::move(int id, const eng::Vec2& point, eng::EventDispatcher& dispatcher) {
    auto it = m_mapDown.find(id);
    if (it == m_mapDown.end() || it->second == point || !isFinite(point)) return;
    it->second = point;
    dispatcher.dispatchTouchMoved(id, point);
}

void NativeTouches::up(int id, const eng::Vec2& point, eng::EventDispatcher& dispatcher) {
    auto it = m_mapDown.find(id);
    if (it == m_mapDown.end()) return;
    const eng::Vec2 last = it->second;
    m_mapDown.erase(it);
    // An end at no real point clicks nothing: it ends as cancelled.
    if (!isFinite(point)) {
        dispatcher.dispatchTouchCancelled(id, last);
        return;
    }
    dispatcher.dispatchTouchEnded(id, point);
}

void NativeTouches::cancelAll(eng::EventDispatcher& dispatcher) {
    const std::map<int, eng::Vec2> down = std::move(m_mapDown);
    m_mapDown.clear();
    for (const auto& entry : down) dispatcher.dispatchTouchCancelled(entry.first, entry.second);
}
