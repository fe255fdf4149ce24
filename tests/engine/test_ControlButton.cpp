// Control buttons: the events of a touch and the highlighted state.
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

class ControlButtonTest : public EngineTest {
protected:
    // A 100 × 60 button centred on (200, 200).
    void SetUp() override {
        EngineTest::SetUp();
        button_ = ControlButton::create(Label::createWithBMFont("none.fnt", "GO"), Scale9Sprite::create());
        button_->setPreferredSize(Size(100, 60));
        button_->setPosition(200, 200);
        scene()->addChild(button_);
        const unsigned all = ControlButton::TouchDown | ControlButton::DragInside | ControlButton::DragOutside |
                             ControlButton::DragEnter | ControlButton::DragExit | ControlButton::TouchUpInside |
                             ControlButton::TouchUpOutside | ControlButton::TouchCancel;
        button_->addTargetWithActionForControlEvents(
            [this](Ref* sender, ControlButton::EventType event) {
                EXPECT_EQ(sender, button_);
                heard_.push_back(name(event));
            },
            all);
    }
    static std::string name(ControlButton::EventType e) {
        switch (e) {
            case ControlButton::TouchDown: return "down";
            case ControlButton::DragInside: return "in";
            case ControlButton::DragOutside: return "out";
            case ControlButton::DragEnter: return "enter";
            case ControlButton::DragExit: return "exit";
            case ControlButton::TouchUpInside: return "upInside";
            case ControlButton::TouchUpOutside: return "upOutside";
            case ControlButton::TouchCancel: return "cancel";
        }
        return "?";
    }
    EventDispatcher& events() { return *Director::getInstance()->getEventDispatcher(); }

    ControlButton* button_ = nullptr;
    std::vector<std::string> heard_;
};

TEST_F(ControlButtonTest, TouchSequencesGiveTheirEvents) {
    struct Case {
        std::vector<Vec2> path;  // down, moves..., up
        bool cancel;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {{{200, 200}, {200, 200}}, false, {"down", "upInside"}},
        {{{200, 200}, {210, 205}, {200, 200}}, false, {"down", "in", "upInside"}},
        {{{200, 200}, {400, 200}, {400, 200}}, false, {"down", "exit", "out", "upOutside"}},
        {{{200, 200}, {400, 200}, {200, 200}, {200, 200}}, false, {"down", "exit", "out", "enter", "in", "upInside"}},
        {{{200, 200}, {200, 200}}, true, {"down", "cancel"}},
        {{{10, 10}, {10, 10}}, false, {}},
    };
    for (const Case& c : cases) {
        heard_.clear();
        events().dispatchTouchBegan(0, c.path.front());
        for (size_t i = 1; i + 1 < c.path.size(); ++i) events().dispatchTouchMoved(0, c.path[i]);
        if (c.cancel) {
            events().dispatchTouchCancelled(0, c.path.back());
        } else {
            events().dispatchTouchEnded(0, c.path.back());
        }
        EXPECT_EQ(heard_, c.events);
        EXPECT_FALSE(button_->isHighlighted());
    }
}

TEST_F(ControlButtonTest, HighlightedWhileTheFingerIsOnIt) {
    events().dispatchTouchBegan(0, Vec2(200, 200));
    EXPECT_TRUE(button_->isHighlighted());
    tick(10);
    EXPECT_FLOAT_EQ(button_->getScaleX(), 1.1f);
    events().dispatchTouchMoved(0, Vec2(400, 400));
    EXPECT_FALSE(button_->isHighlighted());
    events().dispatchTouchMoved(0, Vec2(205, 200));
    EXPECT_TRUE(button_->isHighlighted());
    events().dispatchTouchEnded(0, Vec2(205, 200));
    tick(10);
    EXPECT_FLOAT_EQ(button_->getScaleX(), 1.0f);
}

TEST_F(ControlButtonTest, DisabledOrHiddenButtonsIgnoreTouches) {
    button_->setEnabled(false);
    events().dispatchTouchBegan(0, Vec2(200, 200));
    events().dispatchTouchEnded(0, Vec2(200, 200));
    button_->setEnabled(true);
    button_->setVisible(false);
    events().dispatchTouchBegan(0, Vec2(200, 200));
    events().dispatchTouchEnded(0, Vec2(200, 200));
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(events().getActiveTouchCount(), 0u);
}

}  // namespace
