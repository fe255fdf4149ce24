// The message-box channel. The game raises a message box with a message and a
// title; the program decides what a message box means on its platform. A box
// titled "command" carries a command name for the platform (the back key sends
// "ExitAd"), so the desktop installs a handler that acts on commands.
#pragma once

#include <functional>
#include <string>

namespace eng {

using MessageBoxHandler = std::function<void(const std::string& message, const std::string& title)>;

// Hands the box to the installed handler; with none, writes it to the debug log.
void showMessageBox(const char* message, const char* title);

// Replaces the handler and returns the previous one; an empty handler restores
// the log-only default.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace eng
