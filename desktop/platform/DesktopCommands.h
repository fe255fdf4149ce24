// Answers the game's message boxes on the desktop. A box titled "command"
// holding "ExitAd" (the back key) asks to close the game: the quit request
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

    bool quitRequested() const { return m_bQuit; }
    // Called once, when the first quit request arrives.
    void setQuitCallback(std::function<void()> onQuit) { m_fnOnQuit = std::move(onQuit); }

    // What a message box does here (the installed handler calls this).
    void handleMessageBox(const std::string& message, const std::string& title);

private:
    bool m_bQuit = false;
    std::function<void()> m_fnOnQuit;
    eng::MessageBoxHandler m_fnPrevious;
};
