// What a second game started on the same data folder shows instead of the
// game: the title's backdrop and, over it, a dialog saying that Peta's Relay
// is already running with these saves, with one button that closes it. The
// text is kept here too for a run without a window, which prints it.
#pragma once

#include <functional>

namespace eng {
class Scene;
}

// The English text, as a headless run prints it on one line.
extern const char* const kAlreadyRunningText;  // "Peta's Relay is already running with these saves"

// onClose: what CLOSE does (the host asks the program to close).
eng::Scene* createAlreadyRunningScene(std::function<void()> onClose);
