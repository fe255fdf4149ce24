#include "engine/ui/WheelScroll.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

namespace eng {
namespace {

// The last view in draw order that holds the point is the one on top.
void findViews(Node& node, const Vec2& point, ScrollView*& top) {
    if (!node.isVisible()) return;
    if (auto* view = dynamic_cast<ScrollView*>(&node)) {
        if (view->isTouchInside(point) && view->isWorldPointInsideClips(point)) top = view;
    }
    for (Node* child : node.getSortedChildren()) findViews(*child, point, top);
}

}  // namespace

bool scrollWheelAt(const Vec2& point, float notches) {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    if (!scene || director->isTransitioning()) return false;
    ScrollView* top = nullptr;
    findViews(*scene, point, top);
    return top && top->scrollByWheel(notches);
}

}  // namespace eng
