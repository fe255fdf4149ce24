// A window onto a larger container node that the finger drags up and down.
//
// The container's position is the content offset: (0, 0) puts the
// container's bottom-left corner on the view's bottom-left corner, and the
// offset ranges from (0, view height − container height) (the container's
// top at the view's top) to (0, 0). What lies outside the view is clipped.
// Children added to the view go into the container and scroll with it.
//
// Touch: a touch that begins inside the view is claimed by the view, which
// is offered touches just before its own content, and passed on to the
// content under a forwarded id of its own (kForwardedTouchBase + id), so
// buttons in the content work as usual. Once the finger has moved more than
// kDragThreshold points vertically, the forwarded touch is cancelled (no
// button fires) and the content follows the finger. On release it glides
// on and slows down; past an edge it springs back when bouncing is on (and
// stops at the edge when it is off). The delegate is told of every change
// of the offset.
#pragma once

#include "engine/scene/Scene.h"

namespace eng {

class EventListenerTouchOneByOne;
class Touch;
class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView*) {}
};

class ScrollView : public Layer {
public:
    // Drags only ever move the content vertically; Horizontal and None turn
    // dragging off.
    enum class Direction { None, Horizontal, Vertical, Both };

    static constexpr float kDragThreshold = 10.0f;
    static constexpr int kForwardedTouchBase = 1 << 20;
    // Seconds an animated offset change or a spring-back takes.
    static constexpr float kAnimationDuration = 0.15f;
    // Points the content moves for one notch of the mouse wheel.
    static constexpr float kWheelStep = 40.0f;

    // container null: an empty container node of the view's size.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    virtual bool initWithViewSize(const Size& viewSize, Node* container);
    ~ScrollView() override;
    const char* getNodeKind() const override { return "scrollview"; }

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setClippingToBounds(bool clipping);
    bool isClippingToBounds() const { return clipping_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // The old container is removed. The view's own content size is its view size.
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }

    // Without bouncing the offset is kept inside its range.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return dragging_; }
    // True while the content glides, springs back or animates to an offset.
    bool isMoving() const { return mode_ != Mode::Idle; }
    // The mouse wheel (or a touchpad's two-finger scroll) turned `notches`;
    // negative scrolls down, showing what lies below, as a finger dragging
    // up does. The content moves as a drag of the same length moves it, and
    // stays inside its range. False when the view cannot be dragged.
    bool scrollByWheel(float notches);
    // Moves the content, inside its range, so that a rectangle in world
    // space lies within the view from top to bottom (as far as it fits).
    void scrollToShow(const Rect& worldRect);
    // The view's rectangle in world space.
    Rect getViewRectInWorld() const;

    // Children go into the container (except the container itself).
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;

    void onEnter() override;
    void onExit() override;
    void pause() override;
    void resume() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) override;

    // True when a point in world space lies inside the view.
    bool isTouchInside(const Vec2& worldPoint) const;
    bool clipsOutWorldPoint(const Vec2& worldPoint) const override {
        return clipping_ && !isTouchInside(worldPoint);
    }

protected:
    // Called on every change of the offset, before the delegate hears of it.
    virtual void onOffsetChanged() {}
    // A touch went down on the view and was offered to the content;
    // contentClaimed tells whether something in it took the touch.
    virtual void onTapBegan(const Vec2&, bool /*contentClaimed*/) {}
    // The touch turned into a drag, or was cancelled.
    virtual void onTapCancelled() {}
    // The touch came up without having dragged.
    virtual void onTapEnded(const Vec2&) {}

private:
    enum class Mode { Idle, Gliding, Animating };

    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch, bool cancelled);
    void applyOffset(const Vec2& offset);
    Vec2 clampedOffset(const Vec2& offset) const;
    bool isOutOfRange() const;
    void animateTo(const Vec2& offset, float duration);
    void springBack();
    bool canDrag() const { return direction_ == Direction::Vertical || direction_ == Direction::Both; }

    Node* container_ = nullptr;      // child
    Node* touchCatcher_ = nullptr;   // child drawn above the container; the listener's node
    EventListenerTouchOneByOne* listener_ = nullptr;
    ScrollViewDelegate* delegate_ = nullptr;
    Size viewSize_;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    bool clipping_ = true;

    // The touch in progress.
    int touchId_ = -1;
    bool tracking_ = false;
    bool dragging_ = false;
    bool forwarding_ = false;
    bool offeringToContent_ = false;
    float lastDelta_ = 0.0f;

    Mode mode_ = Mode::Idle;
    float speed_ = 0.0f;  // points per 1/60 s while gliding
    Vec2 animFrom_;
    Vec2 animTo_;
    float animTime_ = 0.0f;
    float animDuration_ = 0.0f;
};

}  // namespace eng
