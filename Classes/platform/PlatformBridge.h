// The services the platform lends the game, one method per call the Java
// activity offers. The program installs one implementation at start-up
// (AppPlatform::setBridge): the desktop one, or AppPlatformAndroid on a
// device. AppPlatform turns the game's requests into these calls.
#pragma once

#include <string>

class PlatformBridge {
public:
    virtual ~PlatformBridge() = default;

    // Local date and time as at least 14 digits (YYYYMMDDhhmmss); false, with
    // out left as it was, when the platform cannot say.
    virtual bool getDateTime(std::string& out) = 0;
    // The share sheet for text; imagePath null: no picture, "": the capture failed.
    virtual void openShareDialog(const std::string& text, const char* imagePath) = 0;
    // Opens a store page.
    virtual void jumpUrl(const std::string& url) = 0;
    virtual void showAdBanner() = 0;
    virtual void showAdIcon() = 0;
    virtual void hideAdIcon() = 0;
    virtual void showAdInterstitial() = 0;
    // Played with a keyboard (the desktop): screens may show key hints.
    virtual bool hasKeyboard() const { return false; }
};
