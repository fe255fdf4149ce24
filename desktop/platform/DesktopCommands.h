// Answers the game's message boxes on the desktop. A box titled "command"
// holding "ExitAd" (the back key) goes to the ExitAd handler (the quit
// question); without one it asks to close the game at once. "Quit" closes the
// game at once, for screens that are done and have nowhere to go back to. The quit request
// is raised once and the main loop, which reads quitRequested(), ends the
// program cleanly. Other boxes are written to the log. While an object of this
// class lives it is the engine's message-box handler.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/platform/MessageBox.h"

class DesktopCommands {
public:
    DesktopCommands();
    ~DesktopCommands();  // puts the previous handler back
    DesktopCommands(const DesktopCommands&) = delete;
    DesktopCommands& operator=(const DesktopCommands&) = delete;

    bool quitRequested() const { return quit_; }
    // Called once, when the first quit request arrives.
    void setQuitCallback(std::function<void()> onQuit) { onQuit_ = std::move(onQuit); }
    // Called for every "ExitAd" command instead of quitting.
    void setExitAdHandler(std::function<void()> onExitAd) { onExitAd_ = std::move(onExitAd); }
    // Raises the quit request (once).
    void requestQuit();

    // What a message box does here (the installed handler calls this).
    void handleMessageBox(const std::string& message, const std::string& title);

private:
    bool quit_ = false;
    std::function<void()> onQuit_;
    std::function<void()> onExitAd_;
    eng::MessageBoxHandler previous_;
};
