#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ClipRenderer.h"

namespace eng {
namespace {

// Gliding loses this share of its speed every 1/60 s.
constexpr float kGlideKeep = 0.95f;
// Gliding ends below this speed (points per 1/60 s).
constexpr float kGlideStopSpeed = 0.5f;
// A glide past an edge stops once it is this share of the view beyond it.
constexpr float kOverscrollShare = 0.2f;

EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = makeAutoreleased<ScrollView>();
    view->initWithViewSize(viewSize, container);
    return view;
}

ScrollView::~ScrollView() = default;

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    Layer::init();
    touchCatcher_ = Node::create();
    // Calls Node::addChild directly, since the view's own addChild is meant for content. The
    // highest z-order keeps the catcher above the container, which is added at 0.
    Node::addChild(touchCatcher_, std::numeric_limits<int>::max(), kInvalidTag);
    if (!container) {
        container = Layer::create();
        container->setContentSize(viewSize);
    }
    viewSize_ = viewSize;
    setContainer(container);
    setViewSize(viewSize);
    return true;
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled && tracking_) {
        // Let go of the touch in progress as if it had been cancelled.
        Touch touch(touchId_, Vec2());
        onTouchEnded(&touch, true);
    }
}

// Null and the current container are ignored. The new container keeps the position it came with,
// and neither onOffsetChanged nor the delegate is called for the swap.
void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) Node::removeChild(container_, true);
    container_ = container;
    container_->setAnchorPoint(Vec2(0, 0));
    Node::addChild(container_, 0, container_->getTag());
    // A running glide or animation was aimed at the old container, so it ends here.
    mode_ = Mode::Idle;
}

void ScrollView::setClippingToBounds(bool clipping) {
    if (clipping != clipping_) noteChange();
    clipping_ = clipping;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    Node::setContentSize(size);
}

Vec2 ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Vec2(); }

// The offset that puts the container's top at the view's top, using its scaled size: a view 300
// high and a container 1000 high give -700, or -200 at scale 0.5. It is positive when the
// container is shorter than the view.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return Vec2();
    const Size& size = container_->getContentSize();
    return Vec2(viewSize_.width - size.width * container_->getScaleX(),
                viewSize_.height - size.height * container_->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2(0, 0); }

Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    // A container smaller than the view stays at the view's top (and left).
    const Vec2 lo = minContainerOffset();
    // With a view 300 high and a container 1000 high the vertical range is -700 to 0, so 50
    // becomes 0 and -800 becomes -700. With a container 200 high both bounds are 100, which pins
    // it to the top. Taking the smaller value as the lower bound keeps std::clamp's precondition
    // that low is not above high.
    const Vec2 hi(std::max(0.0f, lo.x), std::max(0.0f, lo.y));
    return Vec2(std::clamp(offset.x, std::min(lo.x, hi.x), hi.x), std::clamp(offset.y, std::min(lo.y, hi.y), hi.y));
}

bool ScrollView::isOutOfRange() const { return clampedOffset(getContentOffset()) != getContentOffset(); }

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    const Vec2 target = bounceable_ ? offset : clampedOffset(offset);
    if (animated) {
        animateTo(target, kAnimationDuration);
    } else {
        mode_ = Mode::Idle;
        applyOffset(target);
    }
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    animateTo(bounceable_ ? offset : clampedOffset(offset), duration);
}

bool ScrollView::scrollByWheel(float notches) {
    if (!canDrag() || !touchEnabled_ || !container_ || tracking_) return false;
    mode_ = Mode::Idle;
    speed_ = 0.0f;
    applyOffset(clampedOffset(getContentOffset() + Vec2(0, -notches * kWheelStep)));
    return true;
}

Rect ScrollView::getViewRectInWorld() const {
    const Vec2 bottomLeft = convertToWorldSpace(Vec2(0, 0));
    const Vec2 topRight = convertToWorldSpace(Vec2(viewSize_.width, viewSize_.height));
    return Rect(bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y);
}

void ScrollView::scrollToShow(const Rect& worldRect) {
    if (!container_) return;
    const Rect view = getViewRectInWorld();
    float dy = 0.0f;
    if (worldRect.size.height >= view.size.height || worldRect.getMaxY() > view.getMaxY()) {
        dy = view.getMaxY() - worldRect.getMaxY();
    } else if (worldRect.getMinY() < view.getMinY()) {
        dy = view.getMinY() - worldRect.getMinY();
    }
    if (dy == 0.0f) return;
    const float worldPerPoint = view.size.height / std::max(1.0f, viewSize_.height);
    mode_ = Mode::Idle;
    applyOffset(clampedOffset(getContentOffset() + Vec2(0, dy / worldPerPoint)));
}

void ScrollView::applyOffset(const Vec2& offset) {
    // Setting the same position again tells nobody, so callbacks run only on a real change.
    if (!container_ || container_->getPosition() == offset) return;
    container_->setPosition(offset);
    RefPtr<ScrollView> hold(this);  // the delegate may tear the screen down
    onOffsetChanged();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::animateTo(const Vec2& offset, float duration) {
    // Finishing at once here also keeps update from dividing by a zero duration.
    if (duration <= 0.0f) {
        mode_ = Mode::Idle;
        applyOffset(offset);
        return;
    }
    mode_ = Mode::Animating;
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animTime_ = 0.0f;
    animDuration_ = duration;
}

void ScrollView::springBack() {
    if (isOutOfRange()) {
        animateTo(clampedOffset(getContentOffset()), kAnimationDuration);
    } else {
        mode_ = Mode::Idle;
    }
}

void ScrollView::update(float dt) {
    if (mode_ == Mode::Gliding) {
        // Time is counted in steps of 1/60 s so that the slowdown hardly depends on the frame
        // rate. At speed 10 a frame of 1/30 s is 2 steps: the content moves 20 and the speed falls
        // to 10 * 0.95 * 0.95 = 9.025.
        const float frames = dt * 60.0f;
        Vec2 offset = getContentOffset() + Vec2(0, speed_ * frames);
        speed_ *= std::pow(kGlideKeep, frames);
        if (!bounceable_) {
            const Vec2 clamped = clampedOffset(offset);
            // Zero speed makes the stop test below end the glide in this same frame.
            if (clamped != offset) speed_ = 0.0f;
            offset = clamped;
        }
        applyOffset(offset);
        if (mode_ != Mode::Gliding) return;  // the delegate changed the offset itself
        const float beyond = std::fabs(clampedOffset(offset).y - offset.y);
        // In a view 400 high the glide may run up to 80 points past an edge before it is sent
        // back. springBack goes idle instead if the offset is within range.
        if (std::fabs(speed_) < kGlideStopSpeed || beyond > viewSize_.height * kOverscrollShare) springBack();
    } else if (mode_ == Mode::Animating) {
        animTime_ += dt;
        const float t = std::min(1.0f, animTime_ / animDuration_);
        if (t >= 1.0f) {
            // Idle is set before the last step, so an animation started from a callback is not
            // overwritten.
            mode_ = Mode::Idle;
            applyOffset(animTo_);
            return;
        }
        // Starts fast and slows towards the end: halfway through the time, 1 - 0.5 * 0.5 = 0.75 of
        // the way is done.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        applyOffset(animFrom_ + (animTo_ - animFrom_) * eased);
    }
}

void ScrollView::addChild(Node* child) {
    addChild(child, child ? child->getLocalZOrder() : 0, child ? child->getTag() : kInvalidTag);
}

void ScrollView::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->getTag() : kInvalidTag);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    // The container and the touch catcher belong to the view itself. Before there is a container,
    // other children go to the view too.
    if (container_ && child != container_ && child != touchCatcher_) {
        container_->addChild(child, localZOrder, tag);
    } else {
        Node::addChild(child, localZOrder, tag);
    }
}

void ScrollView::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
    if (listener_) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t, false); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchEnded(t, true); };
    // Bound to a node drawn above the content, so the view hears a touch
    // before the buttons it holds, and after whatever covers the view.
    dispatcher().addEventListenerWithSceneGraphPriority(listener_, touchCatcher_);
}

void ScrollView::onExit() {
    if (listener_) {
        dispatcher().removeEventListener(listener_);
        listener_ = nullptr;
    }
    unscheduleUpdate();
    // Forgets the touch and any movement, so the view starts at rest when it is entered again.
    tracking_ = dragging_ = forwarding_ = false;
    mode_ = Mode::Idle;
    Layer::onExit();
}

void ScrollView::pause() {
    Layer::pause();
    // The touch listener is bound to the catcher and not to the view, so the catcher has to be
    // paused along with it.
    if (touchCatcher_) touchCatcher_->pause();
}

void ScrollView::resume() {
    Layer::resume();
    if (touchCatcher_) touchCatcher_->resume();
}

bool ScrollView::isTouchInside(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local);
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // The dispatch further down can come back to this same listener. Without the flag the view
    // could claim its own relayed touch instead of leaving it to the content.
    if (offeringToContent_) return false;  // our own forwarded touch
    const Vec2 location = touch->getLocation();
    if (tracking_ || !touchEnabled_ || !container_ || !isVisibleInTree() || !isTouchInside(location)) return false;
    tracking_ = true;
    touchId_ = touch->getId();
    dragging_ = false;
    lastDelta_ = 0.0f;
    // The finger catches a gliding or springing content where it is.
    mode_ = Mode::Idle;
    speed_ = 0.0f;

    EventDispatcher& events = dispatcher();
    const size_t before = events.getActiveTouchCount();
    offeringToContent_ = true;
    events.dispatchTouchBegan(kForwardedTouchBase + touchId_, location);
    offeringToContent_ = false;
    // A higher count of active touches means that something in the content claimed the relayed
    // touch. Only then are later moves and the end passed on.
    forwarding_ = events.getActiveTouchCount() > before;
    onTapBegan(location, forwarding_);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) return;
    const Vec2 location = touch->getLocation();
    if (!dragging_) {
        // Measured from where the finger went down, so slow movement adds up. Exactly 10 points
        // still counts as a tap, and sideways movement does not count at all.
        if (!canDrag() || std::fabs(location.y - touch->getStartLocation().y) <= kDragThreshold) {
            if (forwarding_) dispatcher().dispatchTouchMoved(kForwardedTouchBase + touchId_, location);
            return;
        }
        dragging_ = true;
        if (forwarding_) {
            // Cleared before the dispatch, so that a handler which turns touch off here does not
            // cancel the relayed touch a second time.
            forwarding_ = false;
            dispatcher().dispatchTouchCancelled(kForwardedTouchBase + touchId_, location);
        }
        onTapCancelled();
    }
    // Only the latest step is applied, not the whole distance from the start, so the content does
    // not jump when the drag begins.
    const float dy = touch->getDelta().y;
    lastDelta_ = dy;
    Vec2 offset = getContentOffset() + Vec2(0, dy);
    if (!bounceable_) offset = clampedOffset(offset);
    applyOffset(offset);
}

void ScrollView::onTouchEnded(Touch* touch, bool cancelled) {
    if (!tracking_ || touch->getId() != touchId_) return;
    RefPtr<ScrollView> hold(this);
    const Vec2 location = touch->getLocation();
    // Cleared before any callback, so that a nested call to onTouchEnded returns at once.
    tracking_ = false;
    if (forwarding_) {
        forwarding_ = false;
        const int id = kForwardedTouchBase + touchId_;
        if (cancelled) {
            dispatcher().dispatchTouchCancelled(id, location);
        } else {
            dispatcher().dispatchTouchEnded(id, location);
        }
    }
    if (dragging_) {
        dragging_ = false;
        if (!cancelled && lastDelta_ != 0.0f) {
            mode_ = Mode::Gliding;
            // The last vertical step of the finger becomes the speed per 1/60 s. A cancelled drag,
            // or one whose last step was 0, does not glide.
            speed_ = lastDelta_;
        } else {
            springBack();
        }
        return;
    }
    if (cancelled) {
        onTapCancelled();
    } else {
        onTapEnded(location);
    }
    // The touch may have caught the content while it was past an edge, so even a plain tap has to
    // send it back.
    springBack();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!isVisible()) return;
    if (!clipping_) {
        Layer::visit(renderer, parentToWorld, parentOpacity);
        return;
    }
    const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    // The rectangle is in world space, while parentToWorld is handed on as it came. When the given
    // renderer already clips, as for a scroll view inside another, both clips apply.
    ClipRenderer clipped(renderer, toWorld.applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Layer::visit(clipped, parentToWorld, parentOpacity);
}

}  // namespace eng
