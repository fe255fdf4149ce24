// The desktop's answers to the game host: the desktop bridge (a fixed date
// the driver sets, links opened with the desktop's opener), the language of
// the locale variables, the message boxes answered by DesktopCommands (the
// back key's "ExitAd" goes to the quit question) and SIGINT or SIGTERM as a
// request to close.
#pragma once

#include <memory>
#include <string>

#include "desktop/platform/AppPlatformDesktop.h"
#include "desktop/platform/DesktopCommands.h"
#include "host/HostPlatform.h"

class DesktopHostPlatform : public HostPlatform {
public:
    // dataFolder: where shared screenshots are kept; openLinks: false only
    // logs the links (scripted and headless runs).
    DesktopHostPlatform(const std::string& dataFolder, bool openLinks);

    PlatformBridge& bridge() override { return bridge_; }
    void setDate(const std::string& date) override { bridge_.setDate(date); }
    eng::LanguageType deviceLanguage() const override;
    void setExitAdHandler(std::function<void()> onExitAd) override;
    bool quitRequested() const override { return commands_.quitRequested(); }
    void requestQuit() override { commands_.requestQuit(); }
    bool quitSignalled() const override;

private:
    AppPlatformDesktop bridge_;
    DesktopCommands commands_;
};

// The desktop platform for a host: links open in the browser only when
// openLinks is set.
std::unique_ptr<HostPlatform> makeDesktopHostPlatform(const std::string& dataFolder, bool openLinks = false);
