// Paces the window's loop: fixed ticks from the wall clock, a frame drawn
// only when the picture changed, and sleep in between.
//
// Each pass of the loop takes its events through nextEvent(): the first call
// of a pass sleeps in SDL_WaitEventTimeout until an event comes or the next
// tick is due, later calls only poll. Then ticksDue() says how many fixed
// ticks the clock owes (the same catching up as ever: at most a few after a
// stall, the rest dropped), and frameWanted() whether to draw: when the
// director's change count moved since the last drawn frame, or when a redraw
// was asked for. Window events that leave the shown picture in doubt
// (exposure, resizing, focus, showing, restoring) ask for one by themselves;
// the window owner asks after a fullscreen switch or anything else of its own.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace desktop {

// The tick arithmetic alone, in seconds, so it can be checked without a clock.
class TickClock {
public:
    // At most this many ticks catch up after a stall, so a long pause (a
    // dragged window) does not fast-forward the game.
    static constexpr int kMaxTicksPerPass = 5;

    explicit TickClock(double tickSeconds) : tick_(tickSeconds) {}
    // Adds the time that passed and returns the ticks now due.
    int advance(double elapsedSeconds);
    // Seconds until the next tick is due (0 when one is due now).
    double untilNextTick() const;

private:
    double tick_;
    double pending_ = 0.0;
};

// True for the window events after which the picture must be drawn again.
bool eventNeedsRedraw(const SDL_Event& event);

class FramePacer {
public:
    explicit FramePacer(double tickSeconds);

    // The next event of this pass (see above); false ends the pass's events.
    bool nextEvent(SDL_Event& event);
    // Ticks due by the clock now.
    int ticksDue();

    // The next frame is drawn whatever the picture does.
    void requestRedraw() { redraw_ = true; }
    bool frameWanted(uint64_t changeCount) const { return redraw_ || changeCount != drawnChanges_; }
    // The frame of this change count was drawn and shown.
    void frameDrawn(uint64_t changeCount);

private:
    TickClock clock_;
    double frequency_;
    Uint64 last_;
    bool waitedThisPass_ = false;
    bool redraw_ = true;  // the first frame is always drawn
    uint64_t drawnChanges_ = 0;
};

}  // namespace desktop
