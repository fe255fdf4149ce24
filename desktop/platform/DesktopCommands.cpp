#include "desktop/platform/DesktopCommands.h"

#include "engine/base/Log.h"

DesktopCommands::DesktopCommands() {
    previous_ = eng::setMessageBoxHandler(
        [this](const std::string& message, const std::string& title) { handleMessageBox(message, title); });
}

DesktopCommands::~DesktopCommands() { eng::setMessageBoxHandler(std::move(previous_)); }

void DesktopCommands::handleMessageBox(const std::string& message, const std::string& title) {
    if (title != "command") {
        eng::debugLog("[MessageBox] %s: %s", title.c_str(), message.c_str());
        return;
    }
    if (message == "Quit") {
        // The game itself is done (a made stage's result buttons): no question.
        eng::debugLog("[COMMAND] Quit: closing the game");
        requestQuit();
        return;
    }
    if (message != "ExitAd") {
        eng::debugLog("[COMMAND] %s: not a command of this program", message.c_str());
        return;
    }
    if (onExitAd_) {
        eng::debugLog("[COMMAND] ExitAd: asking before quitting");
        onExitAd_();
        return;
    }
    eng::debugLog("[COMMAND] ExitAd: closing the game");
    requestQuit();
}

void DesktopCommands::requestQuit() {
    // Nested back-key layers send the command more than once per key.
    if (quit_) return;
    quit_ = true;
    if (onQuit_) onQuit_();
}
