#include "desktop/sdl/FramePacer.h"

#include <cmath>

namespace desktop {

int TickClock::advance(double elapsedSeconds) {
    pending_ += elapsedSeconds;
    int ticks = 0;
    while (pending_ >= tick_ && ticks < kMaxTicksPerPass) {
        pending_ -= tick_;
        ++ticks;
    }
    if (ticks == kMaxTicksPerPass) pending_ = 0.0;
    return ticks;
}

double TickClock::untilNextTick() const { return pending_ >= tick_ ? 0.0 : tick_ - pending_; }

bool eventNeedsRedraw(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return true;
    default:
        return false;
    }
}

FramePacer::FramePacer(double tickSeconds)
    : clock_(tickSeconds),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
      last_(SDL_GetPerformanceCounter()) {}

bool FramePacer::nextEvent(SDL_Event& event) {
    bool got = false;
    if (!waitedThisPass_) {
        waitedThisPass_ = true;
        // Whole milliseconds, rounded up: waking a little late costs nothing,
        // waking early only to sleep again costs a pass.
        const int wait = static_cast<int>(std::ceil(clock_.untilNextTick() * 1000.0));
        got = wait > 0 ? SDL_WaitEventTimeout(&event, wait) == 1 : SDL_PollEvent(&event) == 1;
    } else {
        got = SDL_PollEvent(&event) == 1;
    }
    if (!got) {
        waitedThisPass_ = false;
        return false;
    }
    if (eventNeedsRedraw(event)) redraw_ = true;
    return true;
}

int FramePacer::ticksDue() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last_) / frequency_;
    last_ = now;
    return clock_.advance(elapsed);
}

void FramePacer::frameDrawn(uint64_t changeCount) {
    drawnChanges_ = changeCount;
    redraw_ = false;
}

}  // namespace desktop
