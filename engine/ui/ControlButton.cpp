#include "engine/ui/ControlButton.h"

#include <algorithm>

#include "engine/action/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SwallowingTouch.h"

namespace eng {
namespace {

constexpr int kZoomActionTag = 0xC0B7;
constexpr float kZoomDuration = 0.05f;
constexpr float kZoomFactor = 1.1f;

// Static, so that getTitleString can return a reference that stays valid when there is no title.
const std::string& emptyString() {
    static const std::string empty;
    return empty;
}

}  // namespace

ControlButton* ControlButton::create(Label* title, Scale9Sprite* background) {
    auto* button = makeAutoreleased<ControlButton>();
    button->initWithLabelAndBackgroundSprite(title, background);
    return button;
}

ControlButton::~ControlButton() = default;

bool ControlButton::initWithLabelAndBackgroundSprite(Label* title, Scale9Sprite* background) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    title_ = title;
    background_ = background;
    if (background_) addChild(background_, -1);
    if (title_) addChild(title_, 1);
    needsLayout();
    return true;
}

// An empty handler or a zero mask is ignored. A handler added twice is called twice.
void ControlButton::addTargetWithActionForControlEvents(Handler handler, unsigned events) {
    if (handler && events) handlers_.push_back({std::move(handler), events});
}

const std::string& ControlButton::getTitleString() const { return title_ ? title_->getString() : emptyString(); }

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    needsLayout();
}

void ControlButton::setLabelMargins(float horizontal, float vertical) {
    marginH_ = horizontal;
    marginV_ = vertical;
    needsLayout();
}

// Each side is the larger of the preferred size and the title plus its margins. With the default
// horizontal margin of 24 a title 100 wide needs 148, so a preferred width of 120 gives 148 and
// one of 200 gives 200.
void ControlButton::needsLayout() {
    Size titleSize;
    if (title_) titleSize = title_->getBoundingBox().size;
    const Size size(std::max(preferredSize_.width, titleSize.width + 2 * marginH_),
                    std::max(preferredSize_.height, titleSize.height + 2 * marginV_));
    setContentSize(size);
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    if (background_) {
        background_->setContentSize(size);
        background_->setAnchorPoint(Vec2(0.5f, 0.5f));
        background_->setPosition(centre);
    }
    if (title_) title_->setPosition(centre);
}

void ControlButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) setHighlighted(false);
}

void ControlButton::setHighlighted(bool highlighted) {
    // onTouchMoved calls this on every move, so an unchanged state must stop here or the zoom
    // would restart each time.
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    if (!zoomOnTouchDown_) return;
    // The resting scale is read only when no zoom is running. If a new press comes while the
    // button is still shrinking through 1.05, the base stays 1.0 and the target 1.1; reading it
    // then would let quick taps enlarge the button for good.
    if (highlighted_ && !getActionByTag(kZoomActionTag)) {
        baseScaleX_ = getScaleX();
        baseScaleY_ = getScaleY();
    }
    stopActionByTag(kZoomActionTag);
    const float factor = highlighted_ ? kZoomFactor : 1.0f;
    Action* zoom = ScaleTo::create(kZoomDuration, baseScaleX_ * factor, baseScaleY_ * factor);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void ControlButton::onEnter() {
    Node::onEnter();
    if (listener_) return;
    listener_ = addSwallowingTouchListener(
        this, [this](const Vec2& p) { return onTouchBegan(p); }, [this](const Vec2& p) { onTouchMoved(p); },
        [this](const Vec2& p, bool cancelled) { onTouchEnded(p, cancelled); });
}

void ControlButton::onExit() {
    if (listener_) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
        listener_ = nullptr;
    }
    pushed_ = false;
    inside_ = false;
    setHighlighted(false);
    Node::onExit();
}

bool ControlButton::isTouchInside(const Vec2& worldPoint) const {
    if (!isWorldPointInsideClips(worldPoint)) return false;
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool ControlButton::onTouchBegan(const Vec2& worldPoint) {
    // pushed_ turns away a second finger while the first is still down.
    if (!enabled_ || pushed_ || !isVisibleInTree() || !isTouchInside(worldPoint)) return false;
    pushed_ = true;
    inside_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(TouchDown);
    return true;
}

void ControlButton::onTouchMoved(const Vec2& worldPoint) {
    if (!pushed_) return;
    const bool inside = isTouchInside(worldPoint);
    const bool wasInside = inside_;
    inside_ = inside;
    setHighlighted(inside);
    if (inside && !wasInside) {
        sendActionsForControlEvents(DragEnter);
    } else if (!inside && wasInside) {
        sendActionsForControlEvents(DragExit);
    }
    sendActionsForControlEvents(inside ? DragInside : DragOutside);
}

void ControlButton::onTouchEnded(const Vec2& worldPoint, bool cancelled) {
    if (!pushed_) return;
    RefPtr<ControlButton> hold(this);  // a handler may remove the button
    // Cleared before the handlers run, so that they already see the button as released.
    pushed_ = false;
    inside_ = false;
    setHighlighted(false);
    if (cancelled) {
        sendActionsForControlEvents(TouchCancel);
    } else {
        sendActionsForControlEvents(isTouchInside(worldPoint) ? TouchUpInside : TouchUpOutside);
    }
}

void ControlButton::sendActionsForControlEvents(EventType event) {
    // Checked once per event: a handler that disables the button stops later events, but the
    // remaining handlers of this one are still called.
    if (!enabled_) return;
    // A handler may add or remove handlers; call the ones present now.
    const std::vector<Registered> handlers = handlers_;
    for (const Registered& r : handlers) {
        if (r.events & event) r.handler(this, event);
    }
}

}  // namespace eng
