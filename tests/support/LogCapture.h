// Test helper: collects the debug log lines written while it is alive and
// restores the previous sink afterwards, so a test can check what was logged.
// A capture may keep only the newest lines, for runs that log a line per
// tile query and would otherwise grow without bound.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

class LogCapture {
public:
    // keepAtMost: 0 keeps every line; otherwise the older half is dropped
    // whenever the capture grows past it.
    explicit LogCapture(size_t keepAtMost = 0) : m_keepAtMost(keepAtMost) {
        m_previous = eng::setLogSink([this](const std::string& line) { add(line); });
    }
    ~LogCapture() { eng::setLogSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }
    // Lines that contain part.
    size_t countContaining(const std::string& part) const {
        size_t n = 0;
        for (const std::string& line : m_lines) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // Lines that read exactly line.
    size_t countEqual(const std::string& line) const {
        size_t n = 0;
        for (const std::string& l : m_lines) n += l == line ? 1 : 0;
        return n;
    }
    // Lines that begin with prefix, in the order they were logged.
    std::vector<std::string> startingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& l : m_lines) {
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        }
        return out;
    }

private:
    void add(const std::string& line) {
        if (m_keepAtMost > 0 && m_lines.size() >= m_keepAtMost) {
            m_lines.erase(m_lines.begin(), m_lines.begin() + static_cast<std::ptrdiff_t>(m_keepAtMost / 2));
        }
        m_lines.push_back(line);
    }

    size_t m_keepAtMost;
    eng::LogSink m_previous;
    std::vector<std::string> m_lines;
};
