// The lines of a script read from a descriptor that may block (the driver's
// standard input, fed by another program), so that a quit signal ends the
// wait for the next line at once: the read waits on the signal's wake-up
// descriptor beside its own, and a signal that arrives after the last check
// of the flag but before the read still wakes it.
#pragma once

#include <string>

class InterruptibleLines {
public:
    // fd: where the lines come from; wakeFd: readable once reading must stop
    // (quitSignalWakeFd()), or -1 for none. Neither is closed here.
    InterruptibleLines(int fd, int wakeFd) : fd_(fd), wakeFd_(wakeFd) {}

    // The next line without its line feed (a last line without one too);
    // false at the end of the input, on a read error, or once woken.
    bool next(std::string& line);
    // The last false came from the wake-up descriptor.
    bool woken() const { return woken_; }

private:
    // Waits until fd_ has bytes (or its end) and appends them to buffer_;
    // false at the end, on an error, or when woken.
    bool fill();

    int fd_;
    int wakeFd_;
    std::string buffer_;
    bool ended_ = false;
    bool woken_ = false;
};
