#include "platform/AppPlatform.h"

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/ScreenCapture.h"
#include "platform/LocalizeController.h"
#include "platform/PlatformBridge.h"
#include "platform/PlatformSettings.h"
#include "store/Conversions.h"

namespace {

PlatformBridge*& installedBridge() {
    static PlatformBridge* bridge = nullptr;
    return bridge;
}

bool isJapanese() { return eng::getCurrentLanguage() == eng::LanguageType::Japanese; }

// Begins with "&", so it belongs behind a link that already has a query part.
const char* languageParameter() { return isJapanese() ? "&hl=ja" : "&hl=en"; }

}  // namespace

void AppPlatform::setBridge(PlatformBridge* bridge) { installedBridge() = bridge; }

PlatformBridge* AppPlatform::getBridge() { return installedBridge(); }

void AppPlatform::getDateTime(std::string& out) {
    if (PlatformBridge* bridge = getBridge()) bridge->getDateTime(out);
}

// The text is copied into a string because the capture callback may run after the caller's buffer
// is gone; sclShare passes a pointer into a local string.
void AppPlatform::openShareDlg(const char* text, bool withScreenshot) {
    std::string shareText = text ? text : "";
    if (!withScreenshot) {
        // A null path means no screenshot was asked for.
        if (PlatformBridge* bridge = getBridge()) bridge->openShareDialog(shareText, nullptr);
        return;
    }
    // The bridge is looked up when the capture completes, so a bridge removed
    // meanwhile is never called.
    eng::captureScreen(
        [shareText](bool succeeded, const std::string& outputFile) {
            PlatformBridge* bridge = getBridge();
            if (!bridge) return;
            // A failed capture still opens the sheet, with an empty path instead of null. The
            // pointer passed on is valid only during the call, so a bridge that needs the path
            // later must copy it.
            const std::string imagePath = succeeded ? outputFile : std::string();
            bridge->openShareDialog(shareText, imagePath.c_str());
        },
        g_ssScreenshotFile);
}

std::string AppPlatform::getReviewUrl() {
    return std::string(g_ssReviewUrlPrefix) + g_ssAppId + languageParameter();
}

std::string AppPlatform::getAllAppUrl() {
    return std::string(g_ssAllAppUrlPrefix) + g_ssPublisherQuery + languageParameter();
}

void AppPlatform::jumpUrlReview() {
    if (PlatformBridge* bridge = getBridge()) bridge->jumpUrl(getReviewUrl());
}

void AppPlatform::jumpUrlAllApp() {
    if (PlatformBridge* bridge = getBridge()) bridge->jumpUrl(getAllAppUrl());
}

void AppPlatform::showAdBanner() {
    if (PlatformBridge* bridge = getBridge()) bridge->showAdBanner();
}

void AppPlatform::showAdIcons() {
    if (PlatformBridge* bridge = getBridge()) bridge->showAdIcon();
}

void AppPlatform::hideAdIcons() {
    if (PlatformBridge* bridge = getBridge()) bridge->hideAdIcon();
}

bool AppPlatform::hasKeyboard() {
    const PlatformBridge* bridge = getBridge();
    return bridge && bridge->hasKeyboard();
}

void AppPlatform::showAdInterStitial() {
    if (PlatformBridge* bridge = getBridge()) bridge->showAdInterstitial();
}

// With prefix "Hello" the text has four lines: Hello, the title in brackets, the iOS link and the
// Android link. A null or empty prefix leaves out the first line and its line break.
void AppPlatform::sclShare(const char* prefix, bool withScreenshot) {
    std::string text;
    if (prefix && prefix[0] != '\0') {
        text += prefix;
        text += "\n";
    }
    text += "【";
    // A title broken over several lines is joined with spaces so that it stays on one line within
    // the brackets.
    text += ssReplace(LocalizeController::LocalizedString("LS_TITLE", nullptr), "\n", " ");
    text += "】";
    text += "\niOS ";
    text += isJapanese() ? g_ssIosLinkJa : g_ssIosLinkOther;
    text += "\nAndroid ";
    text += isJapanese() ? g_ssAndroidLinkJa : g_ssAndroidLinkOther;
    openShareDlg(text.c_str(), withScreenshot);
}
