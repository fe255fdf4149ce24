// Delivers touches and keys to listeners in priority order. Touches are
// ignored while `setTouchEnabled(false)` holds (the director does so during
// scene fades). Listeners of hidden, paused or off-scene nodes hear nothing.
// The dispatcher sits below the scene module: it knows the nodes its
// listeners belong to only through the SceneGraphView the director gives it.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/input/EventListener.h"

namespace eng {

// What the dispatcher asks of the scene graph about a listener's node.
struct SceneGraphView {
    // The node is in the running scene and shown (visible up its tree).
    std::function<bool(const Node*)> isShown;
    // The node is in a running scene (a listener added to another starts paused).
    std::function<bool(const Node*)> isRunning;
    // Numbers the running scene's nodes back to front (drawn later, higher).
    std::function<void(std::unordered_map<const Node*, size_t>&)> numberInDrawOrder;
};

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Without a view, scene-graph listeners hear nothing.
    void setSceneGraphView(SceneGraphView view) { sceneGraph_ = std::move(view); }

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    // Told of every touch that begins, before any listener (the focus hides
    // when a finger or the mouse comes down); empty to stop.
    void setTouchBeganObserver(std::function<void(int id)> observer) { touchObserver_ = std::move(observer); }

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
    SceneGraphView sceneGraph_;
    std::function<void(int id)> touchObserver_;
};

}  // namespace eng
