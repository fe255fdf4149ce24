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

    bool quitRequested() const { return m_bQuit; }
    // Called once, when the first quit request arrives.
    void setQuitCallback(std::function<void()> onQuit) { m_fnOnQuit = std::move(onQuit); }
    // Called for every "ExitAd" command instead of quitting.
    void setExitAdHandler(std::function<void()> onExitAd) { m_fnOnExitAd = std::move(onExitAd); }
    // Raises the quit request (once).
    void requestQuit();

    // What a message box does here (the installed handler calls this).
    void handleMessageBox(const std::string& message, const std::string& title);

private:
    bool m_bQuit = false;
    std::function<void()> m_fnOnQuit;
    std::function<void()> m_fnOnExitAd;
    eng::MessageBoxHandler m_fnPrevious;
};
