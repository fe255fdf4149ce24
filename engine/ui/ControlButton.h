// A push button: a title label on a nine-slice background. It claims a touch
// that begins on it (swallowing it), shows itself highlighted (slightly
// enlarged) while the finger stays on it, and tells its handlers of the touch
// going down, dragging inside or outside, entering or leaving, and coming up
// inside or outside, or being cancelled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {

class EventListenerTouchOneByOne;
class Label;
class Scale9Sprite;

class ControlButton : public Node {
public:
    // Bit flags, so one handler can listen to several events.
    enum EventType : unsigned {
        TouchDown = 1u << 0,
        DragInside = 1u << 1,
        DragOutside = 1u << 2,
        DragEnter = 1u << 3,
        DragExit = 1u << 4,
        TouchUpInside = 1u << 5,
        TouchUpOutside = 1u << 6,
        TouchCancel = 1u << 7,
    };
    using Handler = std::function<void(Ref* sender, EventType event)>;

    // Either argument may be null: a missing label shows no text and a
    // missing background draws none.
    static ControlButton* create(Label* title, Scale9Sprite* background);
    bool initWithLabelAndBackgroundSprite(Label* title, Scale9Sprite* background);
    ~ControlButton() override;
    const char* getNodeKind() const override { return "button"; }

    // Calls handler for each event in the mask `events`.
    void addTargetWithActionForControlEvents(Handler handler, unsigned events);
    void removeAllHandlers() { handlers_.clear(); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    bool isPushed() const { return pushed_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }

    Label* getTitleLabel() const { return title_; }
    const std::string& getTitleString() const;
    Scale9Sprite* getBackgroundSprite() const { return background_; }
    // The smallest size of the button; the label plus margins may make it larger.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    // Space around the title: horizontal on each side, vertical above and below.
    void setLabelMargins(float horizontal, float vertical);
    // Sizes the button and the background to the title and centres both.
    void needsLayout();

    void onEnter() override;
    void onExit() override;
    // True when a point in world space lies on the button.
    bool isTouchInside(const Vec2& worldPoint) const;

private:
    bool onTouchBegan(const Vec2& worldPoint);
    void onTouchMoved(const Vec2& worldPoint);
    void onTouchEnded(const Vec2& worldPoint, bool cancelled);
    void sendActionsForControlEvents(EventType event);

    struct Registered {
        Handler handler;
        unsigned events;
    };
    std::vector<Registered> handlers_;
    EventListenerTouchOneByOne* listener_ = nullptr;
    Label* title_ = nullptr;             // child
    Scale9Sprite* background_ = nullptr; // child
    Size preferredSize_;
    float marginH_ = 24.0f;
    float marginV_ = 12.0f;
    float baseScaleX_ = 1.0f;
    float baseScaleY_ = 1.0f;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool pushed_ = false;
    bool inside_ = false;
    bool zoomOnTouchDown_ = true;
};

}  // namespace eng
