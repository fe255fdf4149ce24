/*
 * Translates each bridge call into a JavaBridge call on one activity class, giving the Java
 * method's name and JNI signature, which must match the static methods declared in Java exactly.
 */
#include "platform/AppPlatformAndroid.h"

#include <utility>

#include "platform/JavaBridge.h"

AppPlatformAndroid::AppPlatformAndroid(std::string activityClass) : m_ssActivityClass(std::move(activityClass)) {}

// False, with out untouched, when the method is missing, throws or returns null.
bool AppPlatformAndroid::getDateTime(std::string& out) {
    return JavaBridge::callStaticStringMethod(m_ssActivityClass.c_str(), "jniGetDateTime", out);
}

// The signature stands for two strings and no result; imagePath may be null when there is no
// screenshot.
void AppPlatformAndroid::openShareDialog(const std::string& text, const char* imagePath) {
    JavaBridge::callStaticVoidMethod(m_ssActivityClass.c_str(), "jniOpenShareDialog",
                                     "(Ljava/lang/String;Ljava/lang/String;)V", text, imagePath);
}

void AppPlatformAndroid::jumpUrl(const std::string& url) {
    JavaBridge::callStaticVoidMethod(m_ssActivityClass.c_str(), "jniJumpUrl", "(Ljava/lang/String;)V", url);
}

void AppPlatformAndroid::showAdBanner() { callVoid("jniShowAdBanner"); }

void AppPlatformAndroid::showAdIcon() { callVoid("jniShowAdIcon"); }

void AppPlatformAndroid::hideAdIcon() { callVoid("jniHideAdIcon"); }

void AppPlatformAndroid::showAdInterstitial() { callVoid("jniShowAdInterstitial"); }

// Only for methods without parameters or result, as "()V" says.
void AppPlatformAndroid::callVoid(const char* methodName) {
    JavaBridge::callStaticVoidMethod(m_ssActivityClass.c_str(), methodName, "()V");
}
