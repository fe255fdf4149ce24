// Test helper: collects the debug log lines written while it is alive, so a
// test can check that a failure was reported once and named its file.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Bytes.h"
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

private:
    std::vector<std::string> m_lines;
    eng::LogSink m_previous;
};

inline std::string assetData(const std::string& name) {
    return std::string(PETA_TEST_DATA_DIR) + "/assets/" + name;
}

inline eng::Bytes toBytes(const std::string& text) {
    return eng::Bytes(text.begin(), text.end());
}
