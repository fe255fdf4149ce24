#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

LevelLogSink& currentLevelSink() {
    static LevelLogSink sink;
    return sink;
}

// The store's writer thread logs too: one line at a time reaches the sink.
std::recursive_mutex& sinkMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// Formats one line and hands it to the sink of the moment.
void writeLine(LogLevel level, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (needed > 0) {
        std::vector<char> buffer(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(needed));
    }
    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    if (const LogSink& sink = currentSink()) {
        sink(line);
    } else if (const LevelLogSink& levelSink = currentLevelSink()) {
        levelSink(level, line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void debugLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(LogLevel::Debug, format, args);
    va_end(args);
}

void warningLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(LogLevel::Warning, format, args);
    va_end(args);
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

LevelLogSink setLevelLogSink(LevelLogSink sink) {
    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    LevelLogSink previous = std::move(currentLevelSink());
    currentLevelSink() = std::move(sink);
    return previous;
}

}  // namespace eng
