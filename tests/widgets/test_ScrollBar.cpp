// The list scroll bar: shown only for lists at least as long as their view,
// placed against the content offset, and its fade-out step postponed by
// every refresh.
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/EngineFixture.h"
#include "widgets/ScrollBar.h"

namespace {

class ScrollBarTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousSink_ = eng::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        eng::setLogSink(previousSink_);
        EngineTest::TearDown();
    }
    // A 600 × 400 view on a list of the given height, added to the scene.
    eng::ScrollView* listOfHeight(float height) {
        eng::Layer* content = eng::Layer::create();
        content->setContentSize(eng::Size(600, height));
        eng::ScrollView* view = eng::ScrollView::create(eng::Size(600, 400), content);
        scene()->addChild(view);
        return view;
    }

    std::vector<std::string> log_;
    eng::LogSink previousSink_;
};

TEST_F(ScrollBarTest, ShownOnlyWhenTheListFillsItsView) {
    struct Case {
        float height;
        bool visible;
    };
    const Case cases[] = {{399, false}, {400, true}, {1000, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        eng::ScrollView* view = listOfHeight(c.height);
        ScrollBar* bar = ScrollBar::create(view, ScrollBar::kTypeVertical);
        EXPECT_EQ(bar->isVisible(), c.visible);
        EXPECT_EQ(bar->getParent(), view->getContainer());
        EXPECT_EQ(bar->getLocalZOrder(), 100);
        EXPECT_EQ(bar->getTag(), 10);
        EXPECT_FALSE(std::isnan(bar->getPositionY()));
        EXPECT_FALSE(std::isinf(bar->getContentSize().height));
    }
}

TEST_F(ScrollBarTest, GrowingTheListAndRefreshingShowsTheBar) {
    eng::ScrollView* view = listOfHeight(300);
    ScrollBar* bar = ScrollBar::create(view, ScrollBar::kTypeVertical);
    EXPECT_FALSE(bar->isVisible());
    view->getContainer()->setContentSize(eng::Size(600, 800));
    bar->Refresh();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->getContentSize().height, 200.0f);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 12.0f);
}

TEST_F(ScrollBarTest, BarSpansTheVisibleShareAndTouchesTheViewEdges) {
    eng::ScrollView* view = listOfHeight(1000);
    ScrollBar* bar = ScrollBar::create(view, ScrollBar::kTypeVertical);
    struct Case {
        float offsetY;
        float barTop;  // in the content's space
    };
    // The view shows the content from −offset to −offset + 400.
    const Case cases[] = {{-600, 1000}, {0, 160}, {-300, 580}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetY);
        view->setContentOffset(eng::Vec2(0, c.offsetY));
        log_.clear();
        bar->Refresh();
        EXPECT_FLOAT_EQ(bar->getContentSize().height, 160.0f);
        EXPECT_FLOAT_EQ(bar->getPositionX(), 594.0f);
        EXPECT_NEAR(bar->getPositionY() + 80.0f, c.barTop, 1e-3);
        ASSERT_FALSE(log_.empty());
        char expected[200];
        std::snprintf(expected, sizeof expected,
                      "Pos(594.00, %.2f)  TargetSize(600.00, 1000.00)  TargetViewSize(600.00, 400.00)  "
                      "TargetOffset(0.00, %.2f)",
                      bar->getPositionY(), c.offsetY);
        EXPECT_EQ(log_.back(), expected);
    }
}

TEST_F(ScrollBarTest, ListAsLongAsItsViewShowsAFullLengthBar) {
    eng::ScrollView* view = listOfHeight(400);
    ScrollBar* bar = ScrollBar::create(view, ScrollBar::kTypeVertical);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->getContentSize().height, 400.0f);
    EXPECT_FLOAT_EQ(bar->getPositionY(), 200.0f);
}

TEST_F(ScrollBarTest, EveryRefreshPostponesTheFadeOutByOneSecond) {
    eng::ScrollView* view = listOfHeight(1000);
    ScrollBar* bar = ScrollBar::create(view, ScrollBar::kTypeVertical);
    for (int i = 0; i < 4; ++i) {
        tick(45);  // 0.75 s
        EXPECT_FALSE(bar->hasFadedOut());
        bar->Refresh();
    }
    tick(55);
    EXPECT_FALSE(bar->hasFadedOut());
    EXPECT_TRUE(bar->isScheduled(ScrollBar::kFadeOutKey));
    tick(10);
    EXPECT_TRUE(bar->hasFadedOut());
    EXPECT_FALSE(bar->isScheduled(ScrollBar::kFadeOutKey));
    // The fade-out step leaves the bar shown.
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->getScaleX(), 1.0f);
}

TEST_F(ScrollBarTest, RefreshRestoresACollapsedBar) {
    eng::ScrollView* view = listOfHeight(1000);
    ScrollBar* bar = ScrollBar::create(view, ScrollBar::kTypeVertical);
    bar->setScale(0.0f, 1.0f);
    bar->Refresh();
    tick(10);
    EXPECT_FLOAT_EQ(bar->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 1.0f);
    bar->m_bEnabled = false;
    bar->setScale(0.0f, 1.0f);
    bar->Refresh();
    tick(10);
    EXPECT_FLOAT_EQ(bar->getScaleX(), 0.0f);
}

}  // namespace
