#include "desktop/driver/DateText.h"

#include "store/DateTime.h"

bool isRealDateTime(const std::string& text) {
    if (text.size() != 14) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const auto field = [&text](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
    DateTime date;
    date.m_lYear = field(0, 4);
    date.m_lMonth = field(4, 2);
    date.m_lDay = field(6, 2);
    date.m_lHour = field(8, 2);
    date.m_lMinute = field(10, 2);
    date.m_lSecond = field(12, 2);
    return date.m_lYear >= 1 && date.CheckFormat();
}
