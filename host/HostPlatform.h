// What the game host needs of the system it runs on, and nothing else: the
// bridge AppPlatform answers through, the language the device asks for, and
// the ways the system has of asking the game to close. The desktop program
// gives one (desktop/host/DesktopHostPlatform.h); the host itself stays free
// of any one system's code.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/DeviceLanguage.h"

class PlatformBridge;

class HostPlatform {
public:
    virtual ~HostPlatform() = default;

    // The bridge the game's platform calls go to while the host lives.
    virtual PlatformBridge& bridge() = 0;
    // A fixed date-time (14 digits) for the bridge to report; "" for the clock.
    virtual void setDate(const std::string& date) = 0;
    // The language the device asks for, when the host is given none.
    virtual eng::LanguageType deviceLanguage() const = 0;

    // The back key's "ExitAd" command goes to onExitAd (the quit question).
    virtual void setExitAdHandler(std::function<void()> onExitAd) = 0;
    // The game asked to close; raised once, read by the program's loops.
    virtual bool quitRequested() const = 0;
    virtual void requestQuit() = 0;
    // The system asked the program to close from outside (a signal).
    virtual bool quitSignalled() const = 0;
};
