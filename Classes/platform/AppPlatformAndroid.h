// The platform bridge of the Android build: each call goes to a static method
// of the Java activity through the Java native interface. A class or method
// the activity lacks makes its call do nothing.
#pragma once

#include <string>

#include "platform/PlatformBridge.h"
#include "platform/PlatformSettings.h"

class AppPlatformAndroid : public PlatformBridge {
public:
    // activityClass: JNI class path of the class holding the jni* methods.
    explicit AppPlatformAndroid(std::string activityClass = g_ssActivityClass);

    bool getDateTime(std::string& out) override;
    void openShareDialog(const std::string& text, const char* imagePath) override;
    void jumpUrl(const std::string& url) override;
    void showAdBanner() override;
    void showAdIcon() override;
    void hideAdIcon() override;
    void showAdInterstitial() override;

private:
    void callVoid(const char* methodName);

    std::string m_ssActivityClass;
};
