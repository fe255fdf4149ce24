// What one pad move or one press of the catch button leads to, worked out on
// plain data. resolveMove runs a whole step of the hero (and of the object it
// holds) through the checks in the order the animation meets them: at the
// start, at the middle (a straight step's midpoint, an arc's 45-degree point)
// and at the end. The scene turns the ordered events into actions; the level
// solver reads only the new state.
//
// Order within one step:
//  - Start: the held object takes its first path cell (or is blocked).
//  - Middle of a straight step: the hero's cell is tested; a failure, or a
//    blocked object, bumps the hero back before the object arrives anywhere.
//  - Middle of an arc: the object arrives on its first cell (a pit there makes
//    it fall); then the corner is tested (bump), entered (coin, pit), the
//    object takes its second cell, the target is tested (bump), and the hero
//    turns to its new facing.
//  - End: the object arrives on its last cell (pit), then the hero arrives on
//    the target (coin, then pit). Then the caller runs its clear test: a step
//    reached its end when its events hold an Arrive.
// A bump returns a held object that had already moved to its start cell, and
// the hero to its start cell with the facing it had; it costs one life.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/BoardState.h"
#include "rules/MoveInfo.h"
#include "rules/PosEx.h"
#include "rules/StepTable.h"
#include "rules/TileLayers.h"

enum class StepResult {
    Ignored,   // the status is not "playing" or the move is None: nothing happens
    Arrive,    // the hero reached the target (it may still fall into a pit there)
    Bump,      // the hero turned back at the middle of the step and bumped
    HeroFall,  // the hero fell into a pit (at an arc's corner or on arrival)
};

enum class StepPoint {
    Start,   // the step begins
    Middle,  // midpoint of a straight step, 45 degrees into an arc
    End,     // the hero reaches the target
};

enum class MoveEventKind {
    ObjectEnter,    // the held object's entry moves to pos and the object starts moving there
    ObjectBlocked,  // the held object cannot enter pos and stays where it is
    ObjectFall,     // the held object has arrived on the pit pos and falls; it is no longer held
    CoinCollect,    // the hero collects the coin lying on pos
    HeroFall,       // the hero falls into the pit pos
    Bump,           // the hero bumps back to pos, its start cell
    ObjectReturn,   // the held object's entry goes back to pos, its start cell
    Turn,           // the hero turns to its new facing and starts the arc's second half
    Arrive,         // the hero has reached pos; the hero's cell becomes pos
};

struct MoveEvent {
    MoveEventKind kind;
    StepPoint point;
    PosEx pos;
    // A fall (ObjectFall of a rock, HeroFall) that loses the game: the first
    // loss of the board, which the scene presents once its falls are over.
    bool bEndsGame = false;

    bool operator==(const MoveEvent& o) const {
        return kind == o.kind && point == o.point && pos == o.pos && bEndsGame == o.bEndsGame;
    }
    bool operator!=(const MoveEvent& o) const { return !(*this == o); }
};

// What the game and the solver read of a step. Everything the animation
// needs is in the ordered events and the step record; the rest is board.
struct MoveOutcome {
    StepResult result = StepResult::Ignored;
    StepPlan plan;                        // the step table's entry for this move
    MoveInfo mvInf;                       // the step record as the step starts, for the scene to run on
    bool bCornerEntered = false;          // an arc's corner was entered (its coin taken)
    bool bObjectFell = false;             // the held object fell into a pit
    bool bObjectReturned = false;         // a bump sent the held object back to its start cell
    std::vector<MoveEvent> aryEvent;      // everything the step does, in the order it happens
    BoardState after;                     // the board once the step and its effects are over
};

// One step of the hero for pad move `move`. While status is "playing" every
// step resolves; the caller only starts one when no other is running. A held
// object must be the one in front of the hero (state.posCatch == getPosFront).
// bLog passes on to the tile queries (their "MAP(...)" log lines).
MoveOutcome resolveMove(const TileLayers& layers, const BoardState& state, PadMove move, bool bLog = true);

enum class CatchResult {
    Ignored,  // the status is not "playing"
    Nothing,  // nothing held and nothing in front: only the balloon goes
    Catch,    // the object in front is now held
    Release,  // the held object is let go where it lies
};

struct CatchOutcome {
    CatchResult result = CatchResult::Ignored;
    PosEx posObject;  // the object grabbed or let go
    BoardState after;
};

// The catch button: grab the object in front of the hero, or let go of the
// held one. Neither moves anything.
CatchOutcome resolveCatch(const BoardState& state);

// The base clear test: never in status 3; with objects on the board, one lies
// on the goal (held or not); without objects, the hero stands on the goal.
bool isClearBase(const BoardState& state);
