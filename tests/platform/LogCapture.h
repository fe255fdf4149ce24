// Collects the debug log lines written while it lives, for tests that check
// the game's log output.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

class LogCapture {
public:
    LogCapture() {
        previous_ = eng::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~LogCapture() { eng::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    size_t count(const std::string& line) const { return std::count(lines_.begin(), lines_.end(), line); }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    eng::LogSink previous_;
};
