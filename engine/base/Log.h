// The debug log. Every module writes its lines here; the program decides where
// they go (standard error, a file, or a test's capture). A line that tells of
// something going wrong (a file that cannot be read or written, a device that
// fails) is a warning, which a program may show where plain lines do not go.
#pragma once

#include <functional>
#include <string>

namespace eng {

using LogSink = std::function<void(const std::string& line)>;

enum class LogLevel { Debug, Warning };
using LevelLogSink = std::function<void(LogLevel level, const std::string& line)>;

// printf-style; one call is one line (no trailing newline needed).
void debugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, for a warning.
void warningLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where lines go and returns the previous sink. An empty sink
// restores the default (standard error). While set, it takes every line of
// both levels, whatever level sink is set.
LogSink setLogSink(LogSink sink);
// Where lines go, with their level, while no plain sink is set; returns the
// previous one. An empty sink restores the default.
LevelLogSink setLevelLogSink(LevelLogSink sink);

}  // namespace eng
