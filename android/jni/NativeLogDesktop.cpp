#include "android/jni/NativeLog.h"

#include "engine/base/Log.h"

namespace {

char priorityLetter(NativeLogPriority priority) {
    switch (priority) {
        case NativeLogPriority::Info:
            return 'I';
        case NativeLogPriority::Warn:
            return 'W';
        case NativeLogPriority::Debug:
            break;
    }
    return 'D';
}

}  // namespace

void nativeLog(NativeLogPriority priority, const char* tag, const char* text) {
    eng::debugLog("%c/%s: %s", priorityLetter(priority), tag ? tag : "", text ? text : "");
}

void nativeRouteDebugLog() {}
