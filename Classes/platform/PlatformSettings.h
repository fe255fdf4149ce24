// Every setting of the platform bridge in one place: the Java activity that
// serves the platform calls, the store ids behind the review and more-apps
// links, the short links printed in the share text, and the screenshot name.
// The desktop opens only links that start with one of the two store prefixes.
#pragma once

// JNI class path of the Java activity holding the static jni* methods.
inline constexpr const char* g_ssActivityClass = "com/petasrelay/game/AppActivity";

// Store id of this application (the review link).
inline constexpr const char* g_ssAppId = "com.petasrelay.game";
// Store search value naming the publisher, already URL-encoded (more apps).
inline constexpr const char* g_ssPublisherQuery = "Petas+Relay+Games";

// Store page prefixes; the review link ends in the app id, the more-apps link
// in the publisher query, each followed by the language parameter.
inline constexpr const char* g_ssReviewUrlPrefix = "https://play.google.com/store/apps/details?id=";
inline constexpr const char* g_ssAllAppUrlPrefix = "https://play.google.com/store/search?q=pub:";

// Links printed after "iOS " and "Android " in the share text. There is no
// iOS build yet, so the iOS pair are placeholders until it is published.
inline constexpr const char* g_ssIosLinkJa = "https://example.com/petas-relay/ios/ja";
inline constexpr const char* g_ssIosLinkOther = "https://example.com/petas-relay/ios/en";
inline constexpr const char* g_ssAndroidLinkJa = "https://play.google.com/store/apps/details?id=com.petasrelay.game&hl=ja";
inline constexpr const char* g_ssAndroidLinkOther = "https://play.google.com/store/apps/details?id=com.petasrelay.game&hl=en";

// The screen capture that goes with a share, in the writable folder.
inline constexpr const char* g_ssScreenshotFile = "screenshot.jpg";
