// Timers, per-frame callbacks, enter/exit notifications and the scene fade.
#include <string>
#include <vector>

#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

// The log vector is borrowed, not owned: it must stay alive until the node has left the running
// scene, because onExit still writes to it.
class Recorder : public Node {
public:
    static Recorder* create(std::vector<std::string>* log, const std::string& name) {
        auto* r = makeAutoreleased<Recorder>();
        r->log_ = log;
        r->name_ = name;
        return r;
    }
    // The base call comes first and enters the children, so a child's line lands in the log before
    // its parent's.
    void onEnter() override {
        Node::onEnter();
        log_->push_back(name_ + ":enter");
    }
    // Here the order is reversed: the node logs before the base call reaches its children, so a
    // parent's exit line precedes its child's.
    void onExit() override {
        log_->push_back(name_ + ":exit");
        Node::onExit();
    }
    void update(float) override { ++updates; }
    int updates = 0;

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

class TimeTest : public EngineTest {
protected:
    std::vector<std::string> log;  // outlives the scene, which logs as it closes
};

TEST_F(TimeTest, OneShotTimerFiresOnTheFrameItsDelayHasPassed) {
    Node* node = Node::create();
    scene()->addChild(node);
    int firedAt = 0;
    int frame = 0;
    // The callback reads the loop counter by reference and so stamps the frame it runs in. At 60
    // frames a second, 3 s is frame 180.
    node->scheduleOnce([&](float) { firedAt = frame; }, 3.0f, "later");
    // Running on to frame 200 matters: a timer that fired again would overwrite firedAt.
    for (frame = 1; frame <= 200; ++frame) tick();
    EXPECT_EQ(firedAt, 180);
    EXPECT_FALSE(node->isScheduled("later"));
}

TEST_F(TimeTest, RepeatingTimerAndPerFrameUpdate) {
    Recorder* node = Recorder::create(&log, "n");
    scene()->addChild(node);
    node->scheduleUpdate();
    int fired = 0;
    // The repeat count of 2 comes on top of the first firing. Three firings half a second apart
    // fit into the 120 frames with time left to expose a fourth.
    node->schedule([&](float) { ++fired; }, "every", 0.5f, 2, 0.0f);  // three times
    tick(120);
    EXPECT_EQ(node->updates, 120);
    EXPECT_EQ(fired, 3);
}

TEST_F(TimeTest, PausedNodeTimersWaitAndOffSceneNodesDoNotRun) {
    Node* node = Node::create();
    scene()->addChild(node);
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.5f, "t");
    // The 60 paused frames are twice the delay. Firing within 30 frames of resume shows that
    // paused time was not counted and the timer was kept.
    node->pause();
    tick(60);
    EXPECT_EQ(fired, 0);
    node->resume();
    tick(30);
    EXPECT_EQ(fired, 1);

    Node* loose = Node::create();  // never added to the running scene
    // No parent holds this node, so the test takes its own reference for the length of the check
    // and gives it back at the end.
    loose->retain();
    loose->scheduleOnce([&](float) { ++fired; }, 0.1f, "t");
    tick(30);
    EXPECT_EQ(fired, 1);
    loose->release();
}

TEST_F(TimeTest, EnterAndExitFollowTheRunningScene) {
    Recorder* parent = Recorder::create(&log, "parent");
    Recorder* child = Recorder::create(&log, "child");
    parent->addChild(child);
    EXPECT_TRUE(log.empty());  // not on the running scene yet
    scene()->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"child:enter", "parent:enter"}));
    parent->removeFromParent();
    EXPECT_EQ(log.back(), "child:exit");
}

TEST_F(TimeTest, DirectorPauseStopsTimersAndStoppedLoopStopsEverything) {
    Node* node = Node::create();
    scene()->addChild(node);
    int fired = 0;
    // An interval of 0 means once per frame, which is why five ticks give five firings at the end.
    node->schedule([&](float) { ++fired; }, "every", 0.0f);
    Director::getInstance()->pause();
    tick(5);
    EXPECT_EQ(fired, 0);
    Director::getInstance()->resume();
    // The pause is lifted first, so only the stopped loop can keep the count at 0 in the next
    // ticks.
    Director::getInstance()->stopAnimation();
    const uint64_t frames = Director::getInstance()->getTotalFrames();
    tick(5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames);
    Director::getInstance()->startAnimation();
    tick(5);
    EXPECT_EQ(fired, 5);
}

TEST_F(TimeTest, FadeCoversHalfWayAndFinishesAfterItsDuration) {
    Scene* next = Scene::create();
    next->addChild(Recorder::create(&log, "next"));
    Recorder* old = Recorder::create(&log, "old");
    scene()->addChild(old);
    // Adding the node to the running scene has already logged its enter line; clearing leaves only
    // what the fade causes.
    log.clear();

    auto* fade = TransitionFade::create(0.5f, next);
    Director::getInstance()->replaceScene(fade);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);  // the scene that is coming
    EXPECT_TRUE(Director::getInstance()->isTransitioning());
    EXPECT_EQ(log, std::vector<std::string>{"next:enter"});
    EXPECT_EQ(fade->getCoverOpacity(), 0);

    // The fade's 0.5 s are 30 frames: full cover at 15, still running at 29, finished at 30. The
    // old scene gets its exit only then, although the new one entered at the start.
    tick(15);
    EXPECT_EQ(fade->getCoverOpacity(), 255);  // fully black half way
    tick(14);
    EXPECT_TRUE(Director::getInstance()->isTransitioning());
    EXPECT_GT(fade->getCoverOpacity(), 0);
    tick(1);
    EXPECT_FALSE(Director::getInstance()->isTransitioning());
    EXPECT_EQ(log.back(), "old:exit");
}

}  // namespace
