// The director's count of picture changes, which a window uses to skip
// frames that would look exactly like the last one: every setter that
// changes what is drawn moves it, setting a value a node already has does
// not, and a tick moves it only when something on screen moved.
#include <functional>
#include <string>

#include "engine/action/CompositeActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

class SceneChangesTest : public EngineTest {
protected:
    uint64_t changes() const { return Director::getInstance()->getSceneChangeCount(); }
    // True when fn moved the count.
    bool changed(const std::function<void()>& fn) {
        const uint64_t before = changes();
        fn();
        return changes() != before;
    }
};

TEST_F(SceneChangesTest, EverySetterThatChangesThePictureCountsAndARepeatDoesNot) {
    Sprite* sprite = Sprite::create();
    Node* other = Node::create();
    scene()->addChild(sprite);
    scene()->addChild(other);
    const struct {
        const char* what;
        std::function<void()> set;
    } cases[] = {
        {"position", [&] { sprite->setPosition(10, 20); }},
        {"anchor", [&] { sprite->setAnchorPoint(Vec2(0, 1)); }},
        {"content size", [&] { sprite->setContentSize(Size(5, 6)); }},
        {"scale", [&] { sprite->setScale(2); }},
        {"scale x", [&] { sprite->setScaleX(3); }},
        {"scale y", [&] { sprite->setScaleY(4); }},
        {"rotation", [&] { sprite->setRotation(30); }},
        {"visibility", [&] { sprite->setVisible(false); }},
        {"opacity", [&] { sprite->setOpacity(100); }},
        {"cascade opacity", [&] { sprite->setCascadeOpacityEnabled(true); }},
        {"colour", [&] { sprite->setColor(Color3B(1, 2, 3)); }},
        {"z-order", [&] { sprite->setLocalZOrder(5); }},
        {"texture rect", [&] { sprite->setTextureRect(Rect(0, 0, 8, 8)); }},
        {"flip x", [&] { sprite->setFlippedX(true); }},
        {"flip y", [&] { sprite->setFlippedY(true); }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(changed(c.set)) << c.what;
        // z-order keeps re-sorting (a later arrival among equals), so it always counts.
        if (std::string(c.what) != "z-order") {
            EXPECT_FALSE(changed(c.set)) << c.what << " set again";
        }
    }
    EXPECT_TRUE(changed([&] { other->addChild(Node::create()); })) << "a child added";
    EXPECT_TRUE(changed([&] { other->removeAllChildren(); })) << "a child removed";
}

TEST_F(SceneChangesTest, LabelTextCountsOnlyWhenItDiffers) {
    Label* label = Label::createWithBMFont("missing.fnt", "A");
    scene()->addChild(label);
    EXPECT_TRUE(changed([&] { label->setString("B"); }));
    EXPECT_FALSE(changed([&] { label->setString("B"); }));
    EXPECT_TRUE(changed([&] { label->setTextColor(Color4B(1, 2, 3, 4)); }));
    EXPECT_TRUE(changed([&] { label->enableGlow(Color4B(0, 0, 0, 255)); }));
}

TEST_F(SceneChangesTest, ATickChangesThePictureOnlyWhileSomethingMoves) {
    Node* node = Node::create();
    scene()->addChild(node);
    tick();
    EXPECT_FALSE(changed([&] { tick(10); })) << "nothing runs";

    node->runAction(DelayTime::create(0.5f));
    EXPECT_FALSE(changed([&] { tick(10); })) << "a wait moves nothing";

    node->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
    for (int i = 0; i < 29; ++i) EXPECT_TRUE(changed([&] { tick(); })) << "moving, frame " << i;
    tick(5);
    EXPECT_FALSE(changed([&] { tick(10); })) << "the move has ended";

    int calls = 0;
    node->schedule([&](float) { ++calls; }, "idle", 0.0f);
    EXPECT_FALSE(changed([&] { tick(10); })) << "a timer that draws nothing";
    EXPECT_EQ(calls, 10);
}

TEST_F(SceneChangesTest, AFadeChangesEveryFrameUntilItEnds) {
    tick();
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, Scene::create()));
    // 30 frames of fade, the first of which finishes the scene change.
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(changed([&] { tick(); })) << "fading, frame " << i;
    EXPECT_FALSE(Director::getInstance()->isTransitioning());
    EXPECT_FALSE(changed([&] { tick(5); }));
}

TEST_F(SceneChangesTest, AScrollViewMovingItsContentCounts) {
    Node* content = Node::create();
    content->setContentSize(Size(100, 1000));
    ScrollView* scroll = ScrollView::create(Size(100, 200), content);
    scene()->addChild(scroll);
    tick();
    EXPECT_TRUE(changed([&] { scroll->setContentOffset(Vec2(0, -300)); }));
    EXPECT_FALSE(changed([&] { scroll->setContentOffset(Vec2(0, -300)); }));
    EXPECT_TRUE(changed([&] { scroll->setClippingToBounds(false); }));
}

TEST_F(SceneChangesTest, AResizeCounts) {
    EXPECT_TRUE(changed([] { Director::getInstance()->setFrameSize(Size(800, 600)); }));
}

}  // namespace
