#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <utility>

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return makeAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() { return makeAutoreleased<EventListenerKeyboard>(); }

EventDispatcher::~EventDispatcher() {
    // A claim holds its own retain on top of the one for registration, so both lists must be
    // released.
    for (auto& entry : touches_) {
        for (auto* l : entry.second.claimed) l->release();
    }
    for (EventListener* l : listeners_) l->release();
}

void EventDispatcher::addListener(EventListener* listener) {
    if (!listener || listener->registered_) return;
    listener->retain();
    listener->registered_ = true;
    listener->removed_ = false;
    // The number grows with each registration and later settles ties between listeners of equal
    // priority.
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    listener->node_ = node;
    listener->paused_ = !(sceneGraph_.isRunning && sceneGraph_.isRunning(node));
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener) return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    addListener(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    listener->removed_ = true;
    listener->node_ = nullptr;
    // Open touches drop their claim and its retain at once. The registration's retain keeps the
    // listener alive until compact() lets it go.
    for (auto& entry : touches_) {
        auto& claimed = entry.second.claimed;
        auto it = std::find(claimed.begin(), claimed.end(), listener);
        if (it != claimed.end()) {
            claimed.erase(it);
            listener->release();
        }
    }
    compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Collected first because removeEventListener() can reach compact(), which erases from
    // listeners_ and would invalidate a loop over it.
    std::vector<EventListener*> bound;
    for (EventListener* l : listeners_) {
        if (l->node_ == node && !l->removed_) bound.push_back(l);
    }
    for (EventListener* l : bound) removeEventListener(l);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    for (EventListener* l : listeners_) {
        if (l->node_ == node) l->paused_ = true;
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    for (EventListener* l : listeners_) {
        if (l->node_ == node) l->paused_ = false;
    }
}

bool EventDispatcher::canHear(const EventListener* l) const {
    if (l->removed_ || !l->enabled_) return false;
    if (!l->node_) return true;
    return !l->paused_ && sceneGraph_.isShown && sceneGraph_.isShown(l->node_);
}

template <typename L>
std::vector<L*> EventDispatcher::listenersInOrder() const {
    std::unordered_map<const Node*, size_t> drawOrder;
    if (sceneGraph_.numberInDrawOrder) sceneGraph_.numberInDrawOrder(drawOrder);
    struct Ranked {
        L* listener;
        int band;        // 0: fixed < 0, 1: scene graph, 2: fixed >= 0
        long long rank;  // order inside the band
        uint64_t order;
    };
    std::vector<Ranked> ranked;
    for (EventListener* l : listeners_) {
        auto* typed = dynamic_cast<L*>(l);
        if (!typed || !canHear(l)) continue;
        if (l->node_) {
            auto it = drawOrder.find(l->node_);
            if (it == drawOrder.end()) continue;
            // Topmost first; among listeners of one node, the newest first.
            ranked.push_back({typed, 1, -static_cast<long long>(it->second), ~l->order_});
        } else {
            ranked.push_back({typed, l->fixedPriority_ < 0 ? 0 : 2, l->fixedPriority_, l->order_});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.order < b.order;
    });
    std::vector<L*> result;
    for (const Ranked& r : ranked) {
        r.listener->retain();
        result.push_back(r.listener);
    }
    return result;
}

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& location) {
    if (touchObserver_) touchObserver_(id);
    if (!touchEnabled_) return;
    if (touches_.count(id)) endTouch(id, location, true);  // a lost up event
    ++dispatching_;
    ActiveTouch active{Touch(id, location), {}};
    Event event;
    for (EventListenerTouchOneByOne* l : listenersInOrder<EventListenerTouchOneByOne>()) {
        const bool stop = event.isStopped();
        if (!stop && canHear(l) && l->onTouchBegan && l->onTouchBegan(&active.touch, &event)) {
            l->retain();
            active.claimed.push_back(l);
            if (l->isSwallowTouches()) event.stopPropagation();
        }
        l->release();
    }
    if (!active.claimed.empty()) touches_.emplace(id, std::move(active));
    --dispatching_;
    compact();
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.touch.moveTo(location);
    ++dispatching_;
    // Copies of the claims and the touch let a callback remove listeners or end this very touch
    // without upsetting the loop.
    std::vector<EventListenerTouchOneByOne*> claimed = it->second.claimed;
    Touch touch = it->second.touch;
    for (auto* l : claimed) l->retain();
    Event event;
    for (auto* l : claimed) {
        if (!event.isStopped() && !l->removed_ && l->onTouchMoved) l->onTouchMoved(&touch, &event);
        l->release();
    }
    --dispatching_;
    compact();
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& location) { endTouch(id, location, false); }
void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& location) { endTouch(id, location, true); }

void EventDispatcher::endTouch(int id, const Vec2& location, bool cancelled) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // Taken out of the map before any callback runs, so a removeEventListener() from inside one
    // cannot find the claim and release it a second time. The loop below releases each claim, even
    // when delivery was stopped.
    ActiveTouch active = std::move(it->second);
    touches_.erase(it);
    active.touch.moveTo(location);
    ++dispatching_;
    Event event;
    for (auto* l : active.claimed) {
        auto& fn = cancelled ? l->onTouchCancelled : l->onTouchEnded;
        if (!event.isStopped() && !l->removed_ && fn) fn(&active.touch, &event);
        l->release();
    }
    --dispatching_;
    compact();
}

void EventDispatcher::cancelAllTouches() {
    // Ids and last known locations are copied first because endTouch() erases from touches_.
    std::vector<std::pair<int, Vec2>> open;
    for (auto& entry : touches_) open.emplace_back(entry.first, entry.second.touch.getLocation());
    for (auto& t : open) endTouch(t.first, t.second, true);
}

// Keys have no claims: press and release each rank the listeners anew, so one added in between
// hears only the release.
void EventDispatcher::dispatchKeyPressed(KeyCode code) {
    ++dispatching_;
    Event event;
    for (EventListenerKeyboard* l : listenersInOrder<EventListenerKeyboard>()) {
        if (canHear(l) && l->onKeyPressed) l->onKeyPressed(code, &event);
        l->release();
    }
    --dispatching_;
    compact();
}

void EventDispatcher::dispatchKeyReleased(KeyCode code) {
    ++dispatching_;
    Event event;
    for (EventListenerKeyboard* l : listenersInOrder<EventListenerKeyboard>()) {
        if (canHear(l) && l->onKeyReleased) l->onKeyReleased(code, &event);
        l->release();
    }
    --dispatching_;
    compact();
}

void EventDispatcher::compact() {
    if (dispatching_ > 0) return;
    // The stable partition keeps the survivors in registration order.
    auto keep = std::stable_partition(listeners_.begin(), listeners_.end(),
                                      [](const EventListener* l) { return !l->removed_; });
    std::vector<EventListener*> gone(keep, listeners_.end());
    listeners_.erase(keep, listeners_.end());
    // Released only after the list has been trimmed, so code run by a listener's destruction meets
    // no dangling entry. Clearing registered_ lets a listener that someone else still holds be
    // added again.
    for (EventListener* l : gone) {
        l->registered_ = false;
        l->release();
    }
}

}  // namespace eng
