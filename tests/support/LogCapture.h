// Test helper: collects the debug log lines written while it is alive and
// restores the previous sink afterwards, so a test can check what was logged.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

class LogCapture {
public:
    LogCapture() {
        m_previous = eng::setLogSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    ~LogCapture() { eng::setLogSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    size_t countContaining(const std::string& part) const {
        size_t n = 0;
        for (const std::string& line : m_lines) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    eng::LogSink m_previous;
    std::vector<std::string> m_lines;
};
