// What a pad move and the catch button lead to: arrivals, bumps and lives,
// pits for the hero and for a held object, coins on the way, and the order
// in which it all happens.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "rules/MoveOutcome.h"

// Readable failure messages for event lists.
void PrintTo(const MoveEvent& e, std::ostream* os) {
    *os << "{kind " << static_cast<int>(e.kind) << ", point " << static_cast<int>(e.point)
        << ", (" << e.pos.x << ", " << e.pos.y << ")}";
}

namespace {

using K = MoveEventKind;
using P = StepPoint;

std::vector<MoveEvent> events(std::initializer_list<MoveEvent> list) { return list; }

// The step reached its end (the caller's clear test runs then).
bool reachedEnd(const MoveOutcome& out) {
    for (const MoveEvent& e : out.aryEvent) {
        if (e.kind == MoveEventKind::Arrive) return true;
    }
    return false;
}

std::vector<PosEx> coinsOf(const MoveOutcome& out) {
    std::vector<PosEx> cells;
    for (const MoveEvent& e : out.aryEvent) {
        if (e.kind == MoveEventKind::CoinCollect) cells.push_back(e.pos);
    }
    return cells;
}

BoardState holding(PosEx hero, int32_t dir, PosEx object, int32_t kind = kObjectKindRock) {
    BoardState state = makeState(hero, dir);
    addObject(state, object, kind);
    state.posCatch = object;
    return state;
}

}  // namespace

TEST(MoveOutcome, FrontIntoSomethingSolidBumpsAndCostsALife) {
    struct Case { const char* what; TileLayers layers; PosEx hero; bool object; };
    const Case cases[] = {
        {"wall", openBoard({PosEx(5, 4)}), PosEx(4, 4), false},
        {"grid edge", openBoard(), PosEx(10, 4), false},
        {"lying object", openBoard(), PosEx(4, 4), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardState state = makeState(c.hero, kDirRight);
        if (c.object) addObject(state, PosEx(5, 4));
        const MoveOutcome out = resolveMove(c.layers, state, PadMove::Front, false);
        EXPECT_EQ(out.result, StepResult::Bump);
        EXPECT_EQ(out.after.lLife, 4);
        EXPECT_EQ(out.after.posYB, c.hero);
        EXPECT_EQ(out.after.lDir, kDirRight);
        EXPECT_EQ(out.after.lStatus, kStatusPlaying);
        EXPECT_FALSE(reachedEnd(out));
        EXPECT_EQ(out.aryEvent, events({{K::Bump, P::Middle, c.hero}}));
    }
}

TEST(MoveOutcome, FifthBumpEndsTheGame) {
    const TileLayers layers = openBoard({PosEx(5, 4)});
    BoardState state = makeState(PosEx(4, 4), kDirRight);
    for (int bump = 1; bump <= 5; ++bump) {
        const MoveOutcome out = resolveMove(layers, state, PadMove::Front, false);
        ASSERT_EQ(out.result, StepResult::Bump);
        state = out.after;
        EXPECT_EQ(state.lLife, 5 - bump);
        EXPECT_EQ(state.lStatus, bump < 5 ? kStatusPlaying : kStatusLost);
    }
    EXPECT_EQ(resolveMove(layers, state, PadMove::Back, false).result, StepResult::Ignored);
}

TEST(MoveOutcome, ArcTestsTheCornerAtFortyFiveDegrees) {
    // Facing up at (4, 4), RFront passes the corner (4, 5) on its way to (5, 5).
    const BoardState state = makeState(PosEx(4, 4), kDirUp);

    const MoveOutcome corner = resolveMove(openBoard({PosEx(4, 5)}), state, PadMove::RFront, false);
    EXPECT_EQ(corner.result, StepResult::Bump);
    EXPECT_EQ(corner.aryEvent, events({{K::Bump, P::Middle, {4, 4}}}));
    EXPECT_FALSE(corner.bCornerEntered);
    EXPECT_EQ(corner.after.posYB, PosEx(4, 4));
    EXPECT_EQ(corner.after.lDir, kDirUp);
    EXPECT_EQ(corner.after.lLife, 4);

    // A wall only on the target: the hero has passed the corner before it turns back.
    BoardState withCoin = state;
    addCoin(withCoin, PosEx(4, 5));
    const MoveOutcome target = resolveMove(openBoard({PosEx(5, 5)}), withCoin, PadMove::RFront, false);
    EXPECT_EQ(target.result, StepResult::Bump);
    EXPECT_TRUE(target.bCornerEntered);
    EXPECT_EQ(coinsOf(target), (std::vector<PosEx>{PosEx(4, 5)}));
    EXPECT_TRUE(target.after.mapCoin.empty());
    EXPECT_EQ(target.after.posYB, PosEx(4, 4));
    EXPECT_EQ(target.after.lDir, kDirUp);

    // A wall at (5, 4), the pivot, is never entered and does not matter.
    const MoveOutcome pivot = resolveMove(openBoard({PosEx(5, 4)}), state, PadMove::RFront, false);
    EXPECT_EQ(pivot.result, StepResult::Arrive);
    EXPECT_EQ(pivot.after.posYB, PosEx(5, 5));
    EXPECT_EQ(pivot.after.lDir, kDirRight);
}

TEST(MoveOutcome, ArcCollectsCoinsOnTheCornerThenTheTarget) {
    BoardState state = makeState(PosEx(4, 4), kDirUp);
    addCoin(state, PosEx(5, 5));
    addCoin(state, PosEx(4, 5));
    addCoin(state, PosEx(5, 4));  // the pivot: not passed
    const MoveOutcome out = resolveMove(openBoard(), state, PadMove::RFront, false);
    EXPECT_EQ(out.result, StepResult::Arrive);
    EXPECT_TRUE(reachedEnd(out));
    EXPECT_EQ(coinsOf(out), (std::vector<PosEx>{PosEx(4, 5), PosEx(5, 5)}));
    ASSERT_EQ(out.after.mapCoin.size(), 1u);
    EXPECT_EQ(out.after.mapCoin.begin()->first, PosEx(5, 4));
    EXPECT_EQ(out.aryEvent, events({{K::CoinCollect, P::Middle, {4, 5}},
                                    {K::Turn, P::Middle, {5, 5}},
                                    {K::Arrive, P::End, {5, 5}},
                                    {K::CoinCollect, P::End, {5, 5}}}));
}

TEST(MoveOutcome, StraightStepCollectsOnlyOnArrival) {
    BoardState state = makeState(PosEx(2, 2), kDirRight);
    addCoin(state, PosEx(3, 2));
    const MoveOutcome out = resolveMove(openBoard(), state, PadMove::Front, false);
    EXPECT_EQ(out.aryEvent, events({{K::Arrive, P::End, {3, 2}}, {K::CoinCollect, P::End, {3, 2}}}));
    EXPECT_EQ(out.after.posYB, PosEx(3, 2));
    EXPECT_EQ(out.after.lLife, 5);
}

TEST(MoveOutcome, HeldObjectCarriedOntoAPitFalls) {
    struct Case { const char* what; int32_t kind; int32_t status; bool endsGame; };
    const Case cases[] = {
        {"rock ends the game", kObjectKindRock, kStatusLost, true},
        {"rubble just vanishes", kObjectKindRubble, kStatusPlaying, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BoardState state = holding(PosEx(3, 4), kDirRight, PosEx(4, 4), c.kind);
        const MoveOutcome out = resolveMove(openBoard({}, {PosEx(5, 4)}), state, PadMove::Front, false);
        EXPECT_EQ(out.result, StepResult::Arrive);  // the hero is safe and finishes its step
        EXPECT_TRUE(out.bObjectFell);
        EXPECT_TRUE(out.after.mapObject.empty());
        EXPECT_FALSE(out.after.posCatch);
        EXPECT_EQ(out.after.posYB, PosEx(4, 4));
        EXPECT_EQ(out.after.lStatus, c.status);
        EXPECT_EQ(out.after.lLife, 5);
        EXPECT_EQ(out.aryEvent, events({{K::ObjectEnter, P::Start, {5, 4}},
                                        {K::ObjectFall, P::End, {5, 4}, c.endsGame},
                                        {K::Arrive, P::End, {4, 4}}}));
    }
}

TEST(MoveOutcome, BumpWhileHoldingReturnsTheObjectToItsStartCell) {
    // Facing up at (4, 4) with the rock at (4, 5).
    const BoardState state = holding(PosEx(4, 4), kDirUp, PosEx(4, 5));

    // Back into a wall: the rock has already moved onto the hero's cell.
    const MoveOutcome back = resolveMove(openBoard({PosEx(4, 3)}), state, PadMove::Back, false);
    EXPECT_EQ(back.result, StepResult::Bump);
    EXPECT_TRUE(back.bObjectReturned);
    EXPECT_EQ(back.aryEvent, events({{K::ObjectEnter, P::Start, {4, 4}},
                                     {K::Bump, P::Middle, {4, 4}},
                                     {K::ObjectReturn, P::Middle, {4, 5}}}));

    // RFront with a wall on the rock's second cell: the rock had reached its
    // first cell (5, 5), which must be free again.
    const MoveOutcome arc = resolveMove(openBoard({PosEx(6, 5)}), state, PadMove::RFront, false);
    EXPECT_EQ(arc.result, StepResult::Bump);
    EXPECT_TRUE(arc.bCornerEntered);
    // The step record is the step's start, which the scene runs the step on.
    EXPECT_EQ(arc.mvInf.lStepObj, 0);
    EXPECT_FALSE(arc.mvInf.bBlockObj);
    EXPECT_EQ(arc.mvInf.posFrom, PosEx(4, 4));
    EXPECT_EQ(arc.mvInf.posTo, PosEx(5, 5));
    EXPECT_EQ(arc.aryEvent, events({{K::ObjectEnter, P::Start, {5, 5}},
                                    {K::ObjectBlocked, P::Middle, {6, 5}},
                                    {K::Bump, P::Middle, {4, 4}},
                                    {K::ObjectReturn, P::Middle, {4, 5}}}));

    for (const MoveOutcome* out : {&back, &arc}) {
        EXPECT_EQ(out->after.mapObject.size(), 1u);
        ASSERT_EQ(out->after.mapObject.count(PosEx(4, 5)), 1u);
        EXPECT_EQ(out->after.mapObject.at(PosEx(4, 5)).pos, PosEx(4, 5));
        EXPECT_EQ(out->after.posCatch, PosEx(4, 5));
        EXPECT_EQ(out->after.posYB, PosEx(4, 4));
        EXPECT_EQ(out->after.lDir, kDirUp);
        EXPECT_EQ(out->after.lLife, 4);
    }
}

TEST(MoveOutcome, ObjectBlockedAtTheStartStaysAndOnlyTheHeroReturns) {
    const BoardState state = holding(PosEx(4, 4), kDirUp, PosEx(4, 5));
    const MoveOutcome out = resolveMove(openBoard({PosEx(4, 6)}), state, PadMove::Front, false);
    EXPECT_EQ(out.result, StepResult::Bump);
    EXPECT_FALSE(out.bObjectReturned);
    EXPECT_EQ(out.aryEvent, events({{K::ObjectBlocked, P::Start, {4, 6}}, {K::Bump, P::Middle, {4, 4}}}));
    EXPECT_EQ(out.after.posCatch, PosEx(4, 5));
    EXPECT_EQ(out.after.lLife, 4);
}

TEST(MoveOutcome, HeldObjectMovesAsOnePieceWithTheHero) {
    struct Case { PadMove move; PosEx hero; int32_t dir; PosEx object; };
    // Facing up at (4, 4) holding the rock at (4, 5).
    const Case cases[] = {
        {PadMove::Front, {4, 5}, kDirUp, {4, 6}},
        {PadMove::Back, {4, 3}, kDirUp, {4, 4}},
        {PadMove::RFront, {5, 5}, kDirRight, {6, 5}},
        {PadMove::LFront, {3, 5}, kDirLeft, {2, 5}},
        {PadMove::RBack, {5, 3}, kDirLeft, {4, 3}},
        {PadMove::LBack, {3, 3}, kDirRight, {4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << static_cast<int>(c.move));
        const BoardState state = holding(PosEx(4, 4), kDirUp, PosEx(4, 5));
        const MoveOutcome out = resolveMove(openBoard(), state, c.move, false);
        EXPECT_EQ(out.result, StepResult::Arrive);
        EXPECT_EQ(out.after.posYB, c.hero);
        EXPECT_EQ(out.after.lDir, c.dir);
        EXPECT_EQ(out.after.posCatch, c.object);
        ASSERT_EQ(out.after.mapObject.size(), 1u);
        EXPECT_EQ(out.after.mapObject.begin()->second.pos, c.object);
        EXPECT_EQ(out.mvInf.posFromObj, PosEx(4, 5));
        EXPECT_EQ(out.mvInf.posToObj, c.object);
    }
}

TEST(MoveOutcome, HeroFallsAtTheCornerOfAnArc) {
    // RBack facing up at (4, 4) with the rock at (4, 5) and a pit on the corner (4, 3).
    const BoardState state = holding(PosEx(4, 4), kDirUp, PosEx(4, 5));
    const MoveOutcome out = resolveMove(openBoard({}, {PosEx(4, 3)}), state, PadMove::RBack, false);
    EXPECT_EQ(out.result, StepResult::HeroFall);
    EXPECT_FALSE(reachedEnd(out));
    EXPECT_EQ(out.after.lStatus, kStatusLost);
    EXPECT_EQ(out.after.lLife, 0);
    EXPECT_EQ(out.after.posYB, PosEx(4, 4));  // the hero's cell changes only on arrival
    // The rock had already entered its first path cell.
    EXPECT_EQ(out.after.posCatch, PosEx(4, 4));
    EXPECT_EQ(out.aryEvent, events({{K::ObjectEnter, P::Start, {4, 4}},
                                    {K::HeroFall, P::Middle, {4, 3}, true}}));
}

TEST(MoveOutcome, HeroFallsOnArrival) {
    const BoardState state = makeState(PosEx(4, 4), kDirRight);
    const MoveOutcome out = resolveMove(openBoard({}, {PosEx(5, 4)}), state, PadMove::Front, false);
    EXPECT_EQ(out.result, StepResult::HeroFall);
    EXPECT_TRUE(reachedEnd(out));
    EXPECT_EQ(out.after.posYB, PosEx(5, 4));
    EXPECT_EQ(out.after.lDir, kDirDown);
    EXPECT_EQ(out.after.lStatus, kStatusLost);
    EXPECT_FALSE(isClearBase(out.after));
}

TEST(MoveOutcome, ObjectFallsOnTheFirstCellOfAnArcAndTheHeroFollows) {
    // RFront facing up at (4, 4): the rock's first cell (5, 5) is the hero's target.
    const BoardState state = holding(PosEx(4, 4), kDirUp, PosEx(4, 5));
    const MoveOutcome out = resolveMove(openBoard({}, {PosEx(5, 5)}), state, PadMove::RFront, false);
    EXPECT_EQ(out.aryEvent, events({{K::ObjectEnter, P::Start, {5, 5}},
                                    {K::ObjectFall, P::Middle, {5, 5}, true},
                                    {K::Turn, P::Middle, {5, 5}},
                                    {K::Arrive, P::End, {5, 5}},
                                    {K::HeroFall, P::End, {5, 5}, false}}));  // the game ended once already
    EXPECT_EQ(out.result, StepResult::HeroFall);
    EXPECT_TRUE(out.after.mapObject.empty());
    EXPECT_EQ(out.after.lStatus, kStatusLost);
}

TEST(MoveOutcome, StepOntoTheGoalWithTheRockClearsTheStage) {
    BoardState state = holding(PosEx(2, 2), kDirRight, PosEx(3, 2));
    state.posGoal = PosEx(4, 2);
    EXPECT_FALSE(isClearBase(state));
    const MoveOutcome out = resolveMove(openBoard(), state, PadMove::Front, false);
    EXPECT_TRUE(reachedEnd(out));
    EXPECT_TRUE(isClearBase(out.after));

    BoardState empty = makeState(PosEx(2, 2), kDirRight);
    empty.posGoal = PosEx(3, 2);
    EXPECT_FALSE(isClearBase(empty));
    EXPECT_TRUE(isClearBase(resolveMove(openBoard(), empty, PadMove::Front, false).after));
}

TEST(MoveOutcome, CatchGrabsAndReleasesWithoutMovingAnything) {
    BoardState state = makeState(PosEx(4, 4), kDirLeft);
    EXPECT_EQ(resolveCatch(state).result, CatchResult::Nothing);

    addObject(state, PosEx(3, 4));
    const CatchOutcome grab = resolveCatch(state);
    EXPECT_EQ(grab.result, CatchResult::Catch);
    EXPECT_EQ(grab.posObject, PosEx(3, 4));
    EXPECT_EQ(grab.after.posCatch, PosEx(3, 4));

    const CatchOutcome release = resolveCatch(grab.after);
    EXPECT_EQ(release.result, CatchResult::Release);
    EXPECT_FALSE(release.after.posCatch);
    EXPECT_EQ(release.after.mapObject.size(), 1u);
    EXPECT_EQ(release.after.posYB, PosEx(4, 4));

    // Once let go, the object blocks the hero again.
    EXPECT_EQ(resolveMove(openBoard(), release.after, PadMove::Front, false).result, StepResult::Bump);

    BoardState over = grab.after;
    over.lStatus = kStatusWon;
    EXPECT_EQ(resolveCatch(over).result, CatchResult::Ignored);
    EXPECT_EQ(resolveCatch(over).after.posCatch, PosEx(3, 4));
}

TEST(MoveOutcome, TileQueriesLogUnlessTurnedOff) {
    const BoardState state = makeState(PosEx(4, 4), kDirRight);
    LogCapture log;
    resolveMove(openBoard(), state, PadMove::Front, false);
    EXPECT_TRUE(log.lines.empty());
    resolveMove(openBoard(), state, PadMove::Front, true);
    // The target's "Collision" at the midpoint, then its "Pitfall" on arrival.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"MAP( 5, 6)=  7", "MAP( 5, 6)=  0"}));
}
