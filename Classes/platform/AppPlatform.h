// The game's one door to the platform: the local date and time, the share
// sheet (with the standard share text and an optional screenshot), the store
// pages and the advertisements. Every operation forwards to the installed
// PlatformBridge; with none installed it does nothing.
#pragma once

#include <string>

class PlatformBridge;

class AppPlatform {
public:
    // The bridge is the program's; it must outlive its installation. Null
    // removes it.
    static void setBridge(PlatformBridge* bridge);
    static PlatformBridge* getBridge();

    // Copies the platform's date-time text into out; out stays as it was when
    // the platform gives none.
    static void getDateTime(std::string& out);
    // Opens the share sheet. With a screenshot, the screen is captured into
    // "screenshot.jpg" first and the sheet opens when the capture completes.
    static void openShareDlg(const char* text, bool withScreenshot);
    static void jumpUrlReview();
    static void jumpUrlAllApp();
    static void showAdBanner();
    static void showAdIcons();
    static void hideAdIcons();
    static void showAdInterStitial();
    // True when the platform is played with a keyboard (the desktop).
    static bool hasKeyboard();

    // Shares the standard text: the prefix line (when not empty), the title in
    // brackets, then the iOS and Android links of the device language.
    static void sclShare(const char* prefix, bool withScreenshot);

    // The store links, with the device language's "&hl=" parameter.
    static std::string getReviewUrl();
    static std::string getAllAppUrl();
};
