#include "engine/scene/SwallowingTouch.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace eng {

EventListenerTouchOneByOne* addSwallowingTouchListener(Node* node, std::function<bool(const Vec2&)> began,
                                                       std::function<void(const Vec2&)> moved,
                                                       std::function<void(const Vec2&, bool cancelled)> ended) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [began](Touch* t, Event*) { return began(t->getLocation()); };
    listener->onTouchMoved = [moved](Touch* t, Event*) { moved(t->getLocation()); };
    listener->onTouchEnded = [ended](Touch* t, Event*) { ended(t->getLocation(), false); };
    listener->onTouchCancelled = [ended](Touch* t, Event*) { ended(t->getLocation(), true); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

}  // namespace eng
