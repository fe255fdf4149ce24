#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace eng {
namespace {

// Shared by all nodes and only ever counted up, so a later add or reorder gets a higher number
// than anything before it.
uint64_t g_nextOrderOfArrival = 1;

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

Director& director() { return *Director::getInstance(); }

}  // namespace

// Transforms all four corners, because after a rotation any of them can be the extreme one. A 10
// by 20 rectangle at the origin turned 90 degrees clockwise becomes x 0 to 20 and y -10 to 0. The
// result is the upright box around the shape.
Rect AffineTransform::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Node* Node::create() { return makeAutoreleased<Node>(); }

Node::Node() : orderOfArrival_(g_nextOrderOfArrival++) {}

// Children that others still hold survive, so their parent_ is cleared before the release.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // At shutdown a node may outlive the director, and then there are no managers left to tell.
    // Otherwise the entries under this node must go, since they refer to an address about to be
    // freed.
    if (Director::hasInstance()) {
        director().getActionManager()->removeAllActionsFromTarget(this);
        director().getScheduler()->unscheduleAllForTarget(this);
        director().getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// typeid on a polymorphic object yields the most derived class, so subclasses need no override.
// The demangled string is allocated with malloc, hence std::free as deleter. If demangling fails
// the raw name is returned.
std::string Node::getClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// --- tree -------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0, child ? child->tag_ : kInvalidTag); }

// Keeps the child's present tag. A null child is let through for the full overload to reject.
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->orderOfArrival_ = g_nextOrderOfArrival++;
    children_.push_back(child);
    drawOrderDirty_ = true;
    noteChange();
    if (running_) child->onEnter();
}

void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    children_.erase(it);
    drawOrderDirty_ = true;
    noteChange();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

// Takes the last child first, so no remaining entries have to be shifted. It calls detachChild()
// directly, which means an overridden removeChild() is not run.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

// The parent's reference may be the last one, in which case this node is destroyed during the
// call. Callers that go on using it must hold their own.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Searches direct children only and returns the first match in order of insertion, which
// reorderChild() does not change.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = g_nextOrderOfArrival++;
    drawOrderDirty_ = true;
    noteChange();
}

// Goes through the parent when there is one, because the parent's cached draw order has to be
// marked dirty.
void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

// The reference points at the cache, which the next call refills after a change. Code that may
// add, remove or reorder children while walking it should take a copy.
const std::vector<Node*>& Node::getSortedChildren() const {
    if (drawOrderDirty_) {
        drawOrder_ = children_;
        std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
            if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
            return a->orderOfArrival_ < b->orderOfArrival_;
        });
        drawOrderDirty_ = false;
    }
    return drawOrder_;
}

// --- geometry ---------------------------------------------------------------

void Node::noteChange() { Director::noteSceneChange(); }

namespace {

// Stores value and notes a change when it differs from what was there.
template <typename T>
void assignNoting(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Director::noteSceneChange();
}

}  // namespace

void Node::setPosition(const Vec2& position) { assignNoting(position_, position); }
void Node::setAnchorPoint(const Vec2& anchor) { assignNoting(anchor_, anchor); }
void Node::setContentSize(const Size& size) { assignNoting(contentSize_, size); }

void Node::setScale(float sx, float sy) {
    assignNoting(scaleX_, sx);
    assignNoting(scaleY_, sy);
}

void Node::setRotation(float degrees) { assignNoting(rotation_, degrees); }
void Node::setVisible(bool visible) { assignNoting(visible_, visible); }
void Node::setOpacity(uint8_t opacity) { assignNoting(opacity_, opacity); }
void Node::setCascadeOpacityEnabled(bool on) { assignNoting(cascadeOpacity_, on); }
void Node::setColor(const Color3B& color) { assignNoting(color_, color); }

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

bool Node::isWorldPointInsideClips(const Vec2& worldPoint) const {
    for (const Node* n = parent_; n; n = n->parent_) {
        if (n->clipsOutWorldPoint(worldPoint)) return false;
    }
    return true;
}

// The clockwise rotation gives b its minus sign, as y points up. The translation is chosen so that
// the anchor lands exactly on position_: for size 100 by 40, anchor (0.5, 0.5), scale 2 and
// position (200, 100), the anchor point is (50, 20), tx is 100 and ty is 60, and (50, 20) maps
// back to (200, 100).
AffineTransform Node::getNodeToParentTransform() const {
    // parent <- translate(position) · rotate(clockwise) · scale · translate(−anchor)
    const float radians = rotation_ * kDegreesToRadians;
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    const Vec2 anchor = getAnchorPointInPoints();
    AffineTransform t;
    t.a = cosR * scaleX_;
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

// Climbs to the root, putting each parent's transform on the left so that it applies after the
// child's. Nothing is cached, so the cost grows with depth on each call.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getNodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// Covers this node's content size only; children that reach beyond it are not counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- lifecycle --------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are visited, so a child added during this loop is entered at once by
    // addChild().
    running_ = true;
    // Children may add children while entering; iterate over a copy.
    std::vector<Node*> children = children_;
    for (Node* child : children) {
        // The running_ test keeps a child that has already entered from entering twice.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    resume();
}

// The node is paused before its children exit, the reverse of onEnter(), where resume() comes
// after them.
void Node::onExit() {
    pause();
    running_ = false;
    std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->running_) child->onExit();
    }
}

// Covers the whole subtree. Touch listeners are not removed here; onExit() only pauses them and
// the destructor removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : children_) child->cleanup();
}

// --- scheduling -------------------------------------------------------------

void Node::scheduleUpdate() { director().getScheduler()->scheduleUpdate(this, 0, !running_); }
void Node::unscheduleUpdate() { director().getScheduler()->unscheduleUpdate(this); }
void Node::update(float) {}

// A timer set on a node outside the running scene starts paused and waits for the resume() in
// onEnter().
void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    director().getScheduler()->schedule(std::move(fn), this, key, interval, repeat, delay, !running_);
}

// A repeat of 0 means a single call, made after the delay.
void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    schedule(std::move(fn), key, 0.0f, 0, delay);
}

void Node::unschedule(const std::string& key) { director().getScheduler()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return director().getScheduler()->isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { director().getScheduler()->unscheduleAllForTarget(this); }

// Affects this node only, not its children, and leaves running_ as it is.
void Node::pause() {
    director().getScheduler()->pauseTarget(this);
    director().getActionManager()->pauseTarget(this);
    director().getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    director().getScheduler()->resumeTarget(this);
    director().getActionManager()->resumeTarget(this);
    director().getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    ActionManager* manager = director().getActionManager();
    manager->addAction(action, this, this, !running_ || director().getScheduler()->isTargetPaused(this));
    return action;
}

void Node::stopAllActions() { director().getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { director().getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { director().getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { director().getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return director().getActionManager()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const {
    return director().getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- drawing ----------------------------------------------------------------

Color4B Node::displayedColor(uint8_t opacity) const { return Color4B(color_.r, color_.g, color_.b, opacity); }

// An invisible node hides its whole subtree, since the children are reached only from here.
// Opacities multiply: 128 under a parent value of 128 gives 64.
void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    // parentOpacity is 255 unless the parent passes its own opacity down.
    const uint8_t opacity = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    // Without cascading, children start again from 255 and ignore this node's opacity.
    const uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
    // Drawing changes no children, so the cached order can be walked directly.
    const std::vector<Node*>& sorted = getSortedChildren();
    size_t i = 0;
    // Children with negative z are drawn behind the node itself. With z-orders -1, 0 and 2 the
    // sequence is -1, the node's own draw(), 0, 2. The index carries on into the second loop, so
    // each child is visited once.
    for (; i < sorted.size() && sorted[i]->localZOrder_ < 0; ++i) sorted[i]->visit(renderer, toWorld, childOpacity);
    draw(renderer, toWorld, opacity);
    for (; i < sorted.size(); ++i) sorted[i]->visit(renderer, toWorld, childOpacity);
}

// A plain node has no picture of its own; it only groups and transforms its children.
void Node::draw(Renderer&, const AffineTransform&, uint8_t) {}

bool Node::liesOffScreen(const AffineTransform& nodeToWorld, const Rect& local) {
    const Rect world = nodeToWorld.applyToRect(local);
    const Size screen = Director::getInstance()->getWinSize();
    return world.getMaxX() <= 0 || world.getMaxY() <= 0 || world.getMinX() >= screen.width ||
           world.getMinY() >= screen.height;
}

}  // namespace eng
