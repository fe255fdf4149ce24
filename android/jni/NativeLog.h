// The native library's own log lines, written with a tag and a priority the
// way the platform log keeps them. On a device they go to the Android log; in
// the desktop build of the library they go to the engine's debug log as
// "D/tag: text", the form the desktop program uses for its own start-up line.
#pragma once

enum class NativeLogPriority { Debug, Info, Warn };

void nativeLog(NativeLogPriority priority, const char* tag, const char* text);

// Sends the engine's debug log through the same seam, so the game's own lines
// land beside the library's. The desktop build keeps the debug log where the
// program put it.
void nativeRouteDebugLog();
