// The window loop's pacing: ticks owed by the clock (catching up at most a
// few after a stall) and the window events that force a redraw.
#include <gtest/gtest.h>

#include "desktop/sdl/FramePacer.h"

namespace {

constexpr double kTick = 1.0 / 60.0;

TEST(TickClockTest, OwesWholeTicksAndKeepsTheRest) {
    desktop::TickClock clock(kTick);
    EXPECT_EQ(clock.advance(kTick * 0.5), 0);
    EXPECT_NEAR(clock.untilNextTick(), kTick * 0.5, 1e-9);
    EXPECT_EQ(clock.advance(kTick * 0.75), 1);
    EXPECT_NEAR(clock.untilNextTick(), kTick * 0.75, 1e-9);
    EXPECT_EQ(clock.advance(kTick * 2.5), 2);  // 0.25 + 2.5 = 2.75 ticks
    EXPECT_EQ(clock.advance(0.0), 0);
}

TEST(TickClockTest, AStallCatchesUpAFewTicksAndDropsTheRest) {
    desktop::TickClock clock(kTick);
    EXPECT_EQ(clock.advance(2.0), desktop::TickClock::kMaxTicksPerPass);
    EXPECT_NEAR(clock.untilNextTick(), kTick, 1e-9) << "nothing left owed after a stall";
}

TEST(FramePacerEventsTest, WindowEventsThatLeaveThePictureInDoubtRedraw) {
    const struct {
        Uint8 windowEvent;
        bool redraw;
    } cases[] = {
        {SDL_WINDOWEVENT_EXPOSED, true},      {SDL_WINDOWEVENT_RESIZED, true},
        {SDL_WINDOWEVENT_SIZE_CHANGED, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, true},
        {SDL_WINDOWEVENT_FOCUS_LOST, true},   {SDL_WINDOWEVENT_RESTORED, true},
        {SDL_WINDOWEVENT_SHOWN, true},        {SDL_WINDOWEVENT_MOVED, false},
        {SDL_WINDOWEVENT_ENTER, false},       {SDL_WINDOWEVENT_MINIMIZED, false},
    };
    for (const auto& c : cases) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = c.windowEvent;
        EXPECT_EQ(desktop::eventNeedsRedraw(event), c.redraw) << "window event " << int(c.windowEvent);
    }
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(desktop::eventNeedsRedraw(motion));
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    EXPECT_TRUE(desktop::eventNeedsRedraw(reset));
}

}  // namespace
