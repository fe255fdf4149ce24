// The device's side of the log seam: the platform log. Only an NDK build
// compiles this file; the desktop build of the library uses NativeLogDesktop.
#include "android/jni/NativeLog.h"

#include <android/log.h>

#include <string>

#include "engine/base/Log.h"

void nativeLog(NativeLogPriority priority, const char* tag, const char* text) {
    int level = ANDROID_LOG_DEBUG;
    if (priority == NativeLogPriority::Info) level = ANDROID_LOG_INFO;
    if (priority == NativeLogPriority::Warn) level = ANDROID_LOG_WARN;
    __android_log_write(level, tag ? tag : "", text ? text : "");
}

void nativeRouteDebugLog() {
    eng::setLogSink([](const std::string& line) { __android_log_write(ANDROID_LOG_DEBUG, "petarelay", line.c_str()); });
}
