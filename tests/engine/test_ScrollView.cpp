// Scroll views driven by touches through the dispatcher: dragging, the tap
// threshold, bouncing, gliding, the listener, and clipping.
#include <cmath>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ClipRenderer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

class Recorder : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset().y); }
    std::vector<float> offsets;
};

class ScrollViewTest : public EngineTest {
protected:
    // A 300 × 400 view at (100, 100) on a 300 × 1000 content, showing its top.
    void SetUp() override {
        EngineTest::SetUp();
        content_ = Layer::create();
        content_->setContentSize(Size(300, 1000));
        view_ = ScrollView::create(Size(300, 400), content_);
        view_->setDirection(ScrollView::Direction::Vertical);
        view_->setPosition(100, 100);
        view_->setContentOffset(Vec2(0, -600));
        view_->setDelegate(&recorder_);
        scene()->addChild(view_);
    }
    EventDispatcher& events() { return *Director::getInstance()->getEventDispatcher(); }
    // Drags touch 0 from y0 to y1 in steps of at most 5 points.
    void drag(float x, float y0, float y1, bool release = true) {
        events().dispatchTouchBegan(0, Vec2(x, y0));
        const float step = y1 > y0 ? 5.0f : -5.0f;
        for (float y = y0 + step; (step > 0 ? y <= y1 : y >= y1); y += step) events().dispatchTouchMoved(0, Vec2(x, y));
        if (release) events().dispatchTouchEnded(0, Vec2(x, y1));
    }
    float offsetY() const { return view_->getContentOffset().y; }
    // A button at a point of the content.
    MenuItem* buttonAt(float x, float y) {
        auto* item = MenuItem::create([this](Ref*) { ++fired_; });
        item->setContentSize(Size(100, 100));
        item->setPosition(x, y);
        view_->addChild(Menu::create(item));
        return item;
    }

    Layer* content_ = nullptr;
    ScrollView* view_ = nullptr;
    Recorder recorder_;
    int fired_ = 0;
};

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainer) {
    Node* child = Node::create();
    view_->addChild(child, 3, 42);
    EXPECT_EQ(child->getParent(), content_);
    EXPECT_EQ(content_->getChildByTag(42), child);
    EXPECT_EQ(view_->getContainer(), content_);
    EXPECT_EQ(view_->getViewSize(), Size(300, 400));
    EXPECT_EQ(view_->minContainerOffset(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, DragMovesTheContentWithTheFingerAndTellsTheListener) {
    view_->setContentOffset(Vec2(0, -300));
    recorder_.offsets.clear();
    drag(200, 200, 300, false);  // finger up by 100: the content follows
    EXPECT_TRUE(view_->isDragging());
    // The first 10 points only decide that this is a drag.
    EXPECT_FLOAT_EQ(offsetY(), -300 + 100 - 10);
    EXPECT_EQ(recorder_.offsets.size(), 18u);  // one call per move that scrolled
    EXPECT_EQ(recorder_.offsets.back(), offsetY());
    events().dispatchTouchEnded(0, Vec2(200, 300));
    EXPECT_FALSE(view_->isDragging());
}

TEST_F(ScrollViewTest, SmallMovesKeepTheTapAndLargeOnesCancelIt) {
    struct Case {
        float move;
        int fired;
        bool scrolled;
    };
    const Case cases[] = {{0, 1, false}, {10, 1, false}, {-10, 1, false}, {15, 0, true}, {-40, 0, true}};
    buttonAt(200, 700);  // at offset −500 it shows at world (300, 300)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        view_->setContentOffset(Vec2(0, -500));
        tick(30);
        fired_ = 0;
        const float before = offsetY();
        drag(300, 300, 300 + c.move);
        EXPECT_EQ(fired_, c.fired);
        EXPECT_EQ(offsetY() != before, c.scrolled);
        tick(120);
    }
}

TEST_F(ScrollViewTest, TouchOutsideTheViewIsNotClaimed) {
    events().dispatchTouchBegan(0, Vec2(50, 300));
    EXPECT_EQ(events().getActiveTouchCount(), 0u);
    events().dispatchTouchBegan(1, Vec2(150, 300));
    EXPECT_GE(events().getActiveTouchCount(), 1u);
    events().dispatchTouchEnded(1, Vec2(150, 300));
}

TEST_F(ScrollViewTest, ButtonsAreReachedOnlyInsideTheClip) {
    // The view spans world y 100 to 500 and shows content y 600 to 1000.
    buttonAt(150, 1000);  // world 200 to 300 across, 450 to 550 up: half inside
    auto* control = ControlButton::create(Label::createWithBMFont("none.fnt", "GO"), Scale9Sprite::create());
    control->setPreferredSize(Size(100, 100));
    control->setPosition(300, 1000);  // world 350 to 450 across, 450 to 550 up
    control->addTargetWithActionForControlEvents([this](Ref*, ControlButton::EventType) { ++fired_; },
                                                 ControlButton::TouchUpInside);
    view_->addChild(control);
    struct Case {
        float x, y;
        int fired;
    };
    for (const Case& c : {Case{250, 520, 0}, Case{250, 480, 1}, Case{400, 520, 0}, Case{400, 480, 1}}) {
        fired_ = 0;
        events().dispatchTouchBegan(0, Vec2(c.x, c.y));
        events().dispatchTouchEnded(0, Vec2(c.x, c.y));
        EXPECT_EQ(fired_, c.fired) << c.x << ", " << c.y;
    }
    // Without clipping, what lies outside the view shows and can be reached.
    view_->setClippingToBounds(false);
    fired_ = 0;
    events().dispatchTouchBegan(0, Vec2(250, 520));
    events().dispatchTouchEnded(0, Vec2(250, 520));
    EXPECT_EQ(fired_, 1);
}

TEST_F(ScrollViewTest, OverscrollSpringsBackWhenBouncing) {
    struct Case {
        float offset, from, to;
    };
    // Pulling the top of the list down, and the bottom up, past the edges.
    const Case cases[] = {{-600, 450, 150}, {0, 150, 450}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        view_->setContentOffset(Vec2(0, c.offset));
        drag(200, c.from, c.to, false);
        EXPECT_NE(offsetY(), c.offset);
        events().dispatchTouchEnded(0, Vec2(200, c.to));
        tick(60);
        EXPECT_FALSE(view_->isMoving());
        EXPECT_FLOAT_EQ(offsetY(), c.offset);
    }
}

TEST_F(ScrollViewTest, WithoutBouncingTheOffsetStopsAtTheEdges) {
    view_->setBounceable(false);
    drag(200, 450, 150, false);
    EXPECT_FLOAT_EQ(offsetY(), -600.0f);
    events().dispatchTouchEnded(0, Vec2(200, 150));
    view_->setContentOffset(Vec2(0, 500));
    EXPECT_FLOAT_EQ(offsetY(), 0.0f);
}

TEST_F(ScrollViewTest, ReleaseGlidesOnAndSlowsDownToAStop) {
    view_->setContentOffset(Vec2(0, -300));
    drag(200, 200, 260);
    const float atRelease = offsetY();
    tick(1);
    const float first = offsetY() - atRelease;
    EXPECT_GT(first, 0.0f);
    tick(1);
    const float second = offsetY() - atRelease - first;
    EXPECT_GT(second, 0.0f);
    EXPECT_LT(second, first);
    tick(300);
    EXPECT_FALSE(view_->isMoving());
    EXPECT_GE(offsetY(), -600.0f);
    EXPECT_LE(offsetY(), 0.0f);
}

TEST_F(ScrollViewTest, ContentWhollyOutsideTheViewIsNotDrawn) {
    auto* texture = new Texture("t.png", 10, 10);
    Sprite* inside = Sprite::createWithTexture(texture, Rect(0, 0, 10, 10));
    inside->setPosition(150, 800);  // content y 800 shows at world y 300
    view_->addChild(inside);
    Sprite* below = Sprite::createWithTexture(texture, Rect(0, 0, 10, 10));
    below->setPosition(150, 100);
    view_->addChild(below);
    NullRenderer renderer;
    scene()->visit(renderer, AffineTransform::identity(), 255);
    EXPECT_EQ(renderer.getTriangleCount(), 2u);
    texture->release();
}

class Capture : public Renderer {
public:
    void beginFrame() override {}
    void drawTriangles(Texture*, const Vertex* v, size_t count) override { vertices.insert(vertices.end(), v, v + count); }
    void endFrame() override {}
    std::vector<Vertex> vertices;
};

TEST(ClipRendererTest, CutsTrianglesToTheRectangle) {
    Capture target;
    ClipRenderer clip(target, Rect(0, 0, 10, 10));
    const Color4B white;
    // A quad from x −10 to 10 (u 0 to 1): its right half stays.
    const Vertex quad[6] = {{-10, 0, 0, 0, white}, {10, 0, 1, 0, white}, {10, 10, 1, 1, white},
                            {-10, 0, 0, 0, white}, {10, 10, 1, 1, white}, {-10, 10, 0, 1, white}};
    clip.drawTriangles(nullptr, quad, 6);
    ASSERT_FALSE(target.vertices.empty());
    ASSERT_EQ(target.vertices.size() % 3, 0u);
    float area = 0;
    for (size_t i = 0; i < target.vertices.size(); i += 3) {
        const Vertex* t = &target.vertices[i];
        area += std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2;
    }
    EXPECT_NEAR(area, 100.0f, 1e-3);
    for (const Vertex& v : target.vertices) {
        EXPECT_GE(v.x, 0.0f);
        EXPECT_NEAR(v.u, (v.x + 10) / 20, 1e-5);
    }
    target.vertices.clear();
    const Vertex outside[3] = {{20, 0, 0, 0, white}, {30, 0, 1, 0, white}, {30, 10, 1, 1, white}};
    clip.drawTriangles(nullptr, outside, 3);
    EXPECT_TRUE(target.vertices.empty());
}

}  // namespace

namespace {

TEST_F(ScrollViewTest, TheWheelMovesTheContentAsFarAsADragOfTheSameLengthAndStopsAtTheEnd) {
    // Down two notches: the content rises as under a finger dragged up 80 points.
    ASSERT_TRUE(view_->scrollByWheel(-2.0f));
    EXPECT_FLOAT_EQ(offsetY(), -600.0f + 2 * ScrollView::kWheelStep);
    EXPECT_EQ(recorder_.offsets.size(), 1u) << "the listener hears of it";
    const float afterWheel = offsetY();
    view_->setContentOffset(Vec2(0, -600));
    // One move of the whole length, then the finger rests before it lifts (no glide).
    const Vec2 end(200, 300 + 2 * ScrollView::kWheelStep);
    events().dispatchTouchBegan(0, Vec2(200, 300));
    events().dispatchTouchMoved(0, end);
    events().dispatchTouchMoved(0, end);
    events().dispatchTouchEnded(0, end);
    EXPECT_FLOAT_EQ(offsetY(), afterWheel);
    // Far up: the top stays at the view's top, with no bounce to come back from.
    view_->scrollByWheel(100.0f);
    EXPECT_FLOAT_EQ(offsetY(), -600.0f);
    view_->setDirection(ScrollView::Direction::None);
    EXPECT_FALSE(view_->scrollByWheel(-1.0f)) << "a view that cannot be dragged takes no wheel";
}

TEST_F(ScrollViewTest, ScrollToShowBringsARectangleJustInside) {
    // The view shows content 600..1000; a row at content 300..400 lies below.
    view_->scrollToShow(Rect(100, 100 + 300 - 600, 300, 100));
    EXPECT_FLOAT_EQ(offsetY(), -300.0f) << "its bottom edge now at the view's bottom";
    view_->scrollToShow(Rect(100, 150, 300, 100));
    EXPECT_FLOAT_EQ(offsetY(), -300.0f) << "a row that shows already moves nothing";
}

}  // namespace
