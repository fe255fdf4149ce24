// SIGINT and SIGTERM as a request to quit: the handler only raises a flag
// and wakes whoever waits on the wake-up descriptor, and the program's loops
// see it between frames and quit as the window's close button does (saving
// the current slot first). A second signal while the first is being handled
// is ignored; SIGKILL cannot be caught and may still lose the coins of a
// stage in progress, as on a phone.
#pragma once

// Installs the handlers (once per process).
void installQuitSignals();
// True once SIGINT or SIGTERM has arrived.
bool quitSignalled();
// A descriptor that becomes readable when the first quit signal arrives and
// stays so; -1 before installQuitSignals. A blocking read waits on it beside
// its own descriptor, so that a signal arriving just before the read began
// still ends the wait.
int quitSignalWakeFd();
// For tests: raises the flag as a signal would, or lowers it.
void setQuitSignalled(bool raised);
