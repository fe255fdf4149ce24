// Action timing and shapes at 60 frames a second.
#include <cmath>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/EaseActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Ref.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

class ActionTest : public EngineTest {
protected:
    // Placed under the running scene that EngineTest set up, so tick() drives the node's actions.
    Node* addNode() {
        Node* node = Node::create();
        scene()->addChild(node);
        return node;
    }
    // Ticks until `done` is set and returns the frame on which it was.
    int framesUntil(const bool& done, int limit = 600) {
        // Counts from 1 at the call, leaving out earlier ticks. done is a reference, so a callback
        // that sets it during tick() is seen right after. The default limit is ten seconds of
        // frames, after which -1 fails the comparison instead of looping on.
        for (int frame = 1; frame <= limit; ++frame) {
            tick();
            if (done) return frame;
        }
        return -1;
    }
};

struct ChainCase {
    const char* name;
    std::vector<float> steps;  // durations of the chained moves
    int expectedFrame;         // the frame on which the chain ends
};

// Combines the running engine of ActionTest with gtest's parameter interface, so each case gets
// its own scene and director.
class ChainedEndTimes : public ActionTest, public ::testing::WithParamInterface<ChainCase> {};

// The end frame is the total time × 60, rounded up: 0.471 s is 28.26 frames, so frame 29. The
// steps must share one running time; rounding each step up to a whole frame would end later.
TEST_P(ChainedEndTimes, EndOnTheFrameTheirTotalDurationReaches) {
    const ChainCase& c = GetParam();
    Node* node = addNode();
    bool done = false;
    std::vector<FiniteTimeAction*> steps;
    for (float d : c.steps) steps.push_back(MoveBy::create(d, Vec2(10, 0)));
    // Last in the sequence and without duration, so it runs on the very frame on which the final
    // move ends.
    steps.push_back(CallFunc::create([&] { done = true; }));
    node->runAction(Sequence::create(steps));
    EXPECT_EQ(framesUntil(done), c.expectedFrame);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f * static_cast<float>(c.steps.size()));
}

// In "oddTimes" three steps of 0.01 s make 0.03 s, or 1.8 frames, hence 2; one step a frame would
// take 3. The closing lambda turns name into the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, ChainedEndTimes,
    ::testing::Values(ChainCase{"straight", {0.15f, 0.15f}, 18},   // 0.3 s
                      ChainCase{"arc", {0.2355f, 0.2355f}, 29},    // 0.471 s: 28.26 frames
                      ChainCase{"object", {0.3f}, 18},
                      ChainCase{"three", {0.1f, 0.1f, 0.1f}, 18},
                      ChainCase{"oddTimes", {0.01f, 0.01f, 0.01f}, 2}),  // leftover time carries on
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, LeftoverTimeOfAFrameGoesToTheNextStep) {
    Node* node = addNode();
    // 0.02 s ends 1/300 s into frame 2; that remainder moves the next step.
    node->runAction(Sequence::create(MoveBy::create(0.02f, Vec2(100, 0)), MoveBy::create(1.0f, Vec2(0, 600))));
    tick(2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
    // Two frames are 0.0333 s, less the first move's 0.02 s leaves 0.0133 s, which is 8 points at
    // 600 a second.
    EXPECT_NEAR(node->getPositionY(), 600.0f * (2.0f / 60.0f - 0.02f), 1e-3);
}

// The move must not be charged for the frame in which it was started. Its first step comes one
// tick later and covers (1/60) / 0.1 = 1/6 of the way, 10 of 60 points.
TEST_F(ActionTest, ActionStartedDuringATickTakesItsFirstStepOnTheNext) {
    Node* node = addNode();
    node->scheduleOnce([node](float) { node->runAction(MoveBy::create(0.1f, Vec2(60, 0))); }, 0.0f, "start");
    tick();  // the timer starts the move
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
    tick();
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-4);
}

struct EaseCase {
    const char* name;
    int kind;  // 0 in, 1 out, 2 in-out
    float rate;
    float t;
    float expected;
};

class EaseCurves : public ::testing::TestWithParam<EaseCase> {
protected:
    // No director runs here, so nothing drains the pool of what the case
    // created; drain it, or every case leaks its actions.
    void TearDown() override {
        Director::destroyInstance();
        AutoreleasePool::drain();
    }
};

TEST_P(EaseCurves, ReshapeProgress) {
    const EaseCase& c = GetParam();
    auto* inner = MoveBy::create(1.0f, Vec2(1, 0));
    // The three create calls yield different pointer types, so the branches of the conditional
    // need the casts to a common base.
    EaseRateAction* ease = c.kind == 0 ? static_cast<EaseRateAction*>(EaseIn::create(inner, c.rate))
                           : c.kind == 1 ? static_cast<EaseRateAction*>(EaseOut::create(inner, c.rate))
                                         : static_cast<EaseRateAction*>(EaseInOut::create(inner, c.rate));
    EXPECT_NEAR(ease->ease(c.t), c.expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurves,
    ::testing::Values(EaseCase{"in2_half", 0, 2.0f, 0.5f, 0.25f}, EaseCase{"in2_end", 0, 2.0f, 1.0f, 1.0f},
                      EaseCase{"out2_quarter", 1, 2.0f, 0.25f, 0.5f},
                      EaseCase{"inout15_half", 2, 1.5f, 0.5f, 0.5f},
                      EaseCase{"inout15_quarter", 2, 1.5f, 0.25f, 0.5f * std::pow(0.5f, 1.5f)},
                      EaseCase{"inout15_3quarters", 2, 1.5f, 0.75f, 1.0f - 0.5f * std::pow(0.5f, 1.5f)},
                      EaseCase{"inout2_start", 2, 2.0f, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// 0.3 s is 18 frames. Easing reshapes the way but not the duration: frame 17 is still short of 64,
// and frame 18 both arrives and removes the action.
TEST_F(ActionTest, EasedMoveStillArrivesExactlyOnTime) {
    Node* node = addNode();
    node->runAction(EaseInOut::create(MoveTo::create(0.3f, Vec2(64, 0)), 1.5f));
    tick(17);
    EXPECT_LT(node->getPositionX(), 64.0f);
    tick();
    EXPECT_FLOAT_EQ(node->getPositionX(), 64.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The height follows a parabola over the hop while x advances evenly, so half the time gives the
// full 200 points up and 60 of 120 across. JumpTo's point is absolute and the hop lands on it
// exactly.
TEST_F(ActionTest, JumpPeaksAtItsHeightHalfWayThroughEachHop) {
    Node* node = addNode();
    node->runAction(JumpTo::create(1.0f, Vec2(120, 0), 200.0f, 1));
    tick(30);  // t = 0.5: the top of the one hop
    EXPECT_NEAR(node->getPositionY(), 200.0f, 0.5f);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 0.5f);
    tick(30);
    EXPECT_EQ(node->getPosition(), Vec2(120, 0));
}

// 1.2 s is 72 frames, 24 for each hop. After 12 the first hop is half done and at its top; after
// 24 it is back at the starting height, though the action goes on.
TEST_F(ActionTest, SeveralJumpsTouchDownBetweenHops) {
    Node* node = addNode();
    node->runAction(JumpBy::create(1.2f, Vec2(0, 0), 50.0f, 3));
    tick(12);  // t = 1/6: the top of the first of three hops
    EXPECT_NEAR(node->getPositionY(), 50.0f, 0.5f);
    tick(12);  // t = 1/3: between the first and second hop
    EXPECT_NEAR(node->getPositionY(), 0.0f, 0.5f);
}

TEST_F(ActionTest, BezierEndsOnItsEndPointAndPassesNearItsControls) {
    Node* node = addNode();
    node->setPosition(0, 0);
    // The end point comes first, then the two controls.
    const BezierConfig config{Vec2(64, 64), Vec2(0, 32), Vec2(32, 64)};
    node->runAction(BezierTo::create(0.2355f, config));
    tick(7);
    // After 7 frames t is about 0.5. There the curve is near x = 12 + 8 = 20 and y = 12 + 24 + 8 =
    // 44, well off the straight line x = y.
    EXPECT_GT(node->getPositionY(), node->getPositionX());  // bends towards its controls
    // 0.2355 s is 14.13 frames, so the 15th finishes it and must land exactly on the end point,
    // not beyond it.
    tick(8);
    EXPECT_EQ(node->getPosition(), Vec2(64, 64));
}

// All three points are offsets from where the node stands: (100, 100) + (10, −10) gives (110, 90)
// after 0.1 s, or 6 frames.
TEST_F(ActionTest, BezierByIsRelativeToTheStart) {
    Node* node = addNode();
    node->setPosition(100, 100);
    node->runAction(BezierBy::create(0.1f, BezierConfig{Vec2(10, -10), Vec2(5, 0), Vec2(10, -5)}));
    tick(6);
    EXPECT_EQ(node->getPosition(), Vec2(110, 90));
}

// Stopping by tag removes just the matching action. The spin runs its full second to 90 degrees,
// while the move, stopped before a tick, leaves x at 0.
TEST_F(ActionTest, TagsFindStopAndCountActions) {
    Node* node = addNode();
    Action* move = MoveBy::create(1.0f, Vec2(1, 0));
    move->setTag(2);
    Action* spin = RotateBy::create(1.0f, 90.0f);
    spin->setTag(7);
    node->runAction(move);
    node->runAction(spin);
    EXPECT_EQ(node->getActionByTag(2), move);
    EXPECT_EQ(node->getActionByTag(7), spin);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopActionByTag(2);
    EXPECT_EQ(node->getActionByTag(2), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    tick(60);
    EXPECT_FLOAT_EQ(node->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);  // stopped before its first step
}

// The scaling is done after 1 s but the group goes on for the rotation's 2 s, and the callback
// waits for that. Halfway the rotation is 540 / 2 = 270 degrees.
TEST_F(ActionTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
    Node* node = addNode();
    bool done = false;
    node->runAction(Sequence::create(Spawn::create(RotateBy::create(2.0f, 540.0f), ScaleTo::create(1.0f, 0.0f)),
                                     CallFunc::create([&] { done = true; })));
    tick(60);
    EXPECT_FLOAT_EQ(node->getScale(), 0.0f);
    EXPECT_NEAR(node->getRotation(), 270.0f, 0.01f);
    // Counted after the 60 ticks above, so the group ends on frame 120 overall.
    EXPECT_EQ(framesUntil(done), 60);
    EXPECT_FLOAT_EQ(node->getRotation(), 540.0f);
}

// A round lasts 1.5 frames. Dropping the half frame left over in frame 2 would leave x at about
// 1.67 after three frames instead of 2.
TEST_F(ActionTest, RepeatForeverCarriesItsRemainderIntoTheNextRound) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(MoveBy::create(0.025f, Vec2(1, 0))));
    tick(3);  // 0.05 s: exactly two rounds
    EXPECT_NEAR(node->getPositionX(), 2.0f, 1e-4);
}

// The delay ends on frame 3, so the node is removed while the action manager is in the middle of
// its update. The other node's move must go on and finish after 6 frames. doomed is not used after
// its removal, as the pointer may no longer be valid.
TEST_F(ActionTest, RemoveSelfFreesTheNodeWithoutDisturbingOthers) {
    Node* doomed = addNode();
    Node* other = addNode();
    doomed->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create()));
    other->runAction(MoveBy::create(0.1f, Vec2(6, 0)));
    tick(3);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
    tick(3);
    EXPECT_FLOAT_EQ(other->getPositionX(), 6.0f);
}

TEST_F(ActionTest, PausedNodesKeepTheirActionsAndEngineWidePauseReportsThem) {
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    b->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // The returned list is what resumeTargets needs later to wake the same nodes.
    std::vector<Node*> paused = Director::getInstance()->getActionManager()->pauseAllRunningActions();
    EXPECT_EQ(paused.size(), 2u);
    tick(10);
    EXPECT_FLOAT_EQ(a->getPositionX(), 0.0f);
    Director::getInstance()->getActionManager()->resumeTargets(paused);
    tick(10);
    // Time spent paused is not made up: only the 10 ticks since resuming count, 10/60 s at 60
    // points a second.
    EXPECT_NEAR(a->getPositionX(), 10.0f, 1e-4);
    b->pause();
    tick(10);
    // b had moved 10 points along with a before its own pause, and the last 10 ticks add nothing.
    EXPECT_NEAR(b->getPositionX(), 10.0f, 1e-4);
}

}  // namespace
