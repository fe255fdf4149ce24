// The debug log. Every module writes its lines here; the program decides where
// they go (standard error, a file, or a test's capture).
#pragma once

#include <functional>
#include <string>

namespace eng {

using LogSink = std::function<void(const std::string& line)>;

// printf-style; one call is one line (no trailing newline needed).
void debugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where lines go and returns the previous sink. An empty sink
// restores the default (standard error).
LogSink setLogSink(LogSink sink);

}  // namespace eng
