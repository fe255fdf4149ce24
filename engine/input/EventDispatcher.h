// Delivers touches and keys to listeners in priority order. Touches are
// ignored while `setTouchEnabled(false)` holds (the director does so during
// scene fades). Listeners of hidden, paused or off-scene nodes hear nothing.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/input/EventListener.h"

namespace eng {

// Binds a swallowing single-touch listener to `node` at scene-graph priority;
// the callbacks get the touch's location (design points), and `ended` is told
// whether the touch was cancelled. Returns the listener (owned by the
// dispatcher) so the caller can remove it.
EventListenerTouchOneByOne* addSwallowingTouchListener(Node* node, std::function<bool(const Vec2&)> began,
                                                       std::function<void(const Vec2&)> moved,
                                                       std::function<void(const Vec2&, bool cancelled)> ended);

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }

    void dispatchTouchBegan(int id, const Vec2& location);
    void dispatchTouchMoved(int id, const Vec2& location);
    void dispatchTouchEnded(int id, const Vec2& location);
    void dispatchTouchCancelled(int id, const Vec2& location);
    void dispatchKeyPressed(KeyCode code);
    void dispatchKeyReleased(KeyCode code);

    // Cancels every touch in progress (a scene change, for example).
    void cancelAllTouches();
    size_t getActiveTouchCount() const { return touches_.size(); }

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<EventListenerTouchOneByOne*> claimed;  // retained
    };

    void addListener(EventListener* listener);
    // Listeners of one kind in delivery order, each retained by the caller.
    template <typename L>
    std::vector<L*> listenersInOrder() const;
    bool canHear(const EventListener* listener) const;
    void endTouch(int id, const Vec2& location, bool cancelled);
    void compact();

    std::vector<EventListener*> listeners_;  // retained
    std::map<int, ActiveTouch> touches_;
    bool touchEnabled_ = true;
    int dispatching_ = 0;
    uint64_t nextOrder_ = 0;
};

}  // namespace eng
