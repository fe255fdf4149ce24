// The web build's answers to the game host: the web bridge, the language
// the browser asks for, and the message boxes answered by DesktopCommands.
// A page cannot close itself, so the back key's "ExitAd" asks nothing and
// only logs; the browser's own back and close buttons leave the game, and
// every commit is already on its way to the browser's storage.
#pragma once

#include <memory>

#include "desktop/platform/DesktopCommands.h"
#include "host/HostPlatform.h"
#include "web/WebBridge.h"

namespace web {

class WebHostPlatform : public HostPlatform {
public:
    WebHostPlatform();

    PlatformBridge& bridge() override { return m_bridge; }
    void setDate(const std::string&) override {}
    eng::LanguageType deviceLanguage() const override;
    void setExitAdHandler(std::function<void()> onExitAd) override;
    bool quitRequested() const override { return m_commands.quitRequested(); }
    void requestQuit() override { m_commands.requestQuit(); }
    bool quitSignalled() const override { return false; }

private:
    WebBridge m_bridge;
    DesktopCommands m_commands;
};

// The language of the browser's first preferred language (navigator.language).
eng::LanguageType browserLanguage();

}  // namespace web
