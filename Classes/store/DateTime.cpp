/*
 * Checks calendar dates, orders them and turns them into day numbers. SetDate stores a date and
 * records the result of CheckFormat in m_bValid, while checkDate and datetime2value work from the
 * fields alone and ignore both that flag and the time of day. The leap-year rule is shared by the
 * member checks and the free functions.
 */
#include "store/DateTime.h"

#include <cstdio>
#include <cstring>

const uint16_t g_usMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

// Enough room for five digits and five pairs even with out-of-range fields.
void writeSortText(const DateTime& date, char (&text)[96]) {
    // Zero padding makes byte order agree with time order for in-range fields: 9 February 2024 at
    // midnight gives "020240209000000", which sorts before "020240210000000".
    std::snprintf(text, sizeof text, "%05d%02d%02d%02d%02d%02d", static_cast<int>(date.m_lYear),
                  static_cast<int>(date.m_lMonth), static_cast<int>(date.m_lDay),
                  static_cast<int>(date.m_lHour), static_cast<int>(date.m_lMinute),
                  static_cast<int>(date.m_lSecond));
}

}  // namespace

void DateTime::Clear() {
    m_lYear = 0;
    m_lMonth = 0;
    m_lDay = 0;
    m_lHour = 0;
    m_lMinute = 0;
    m_lSecond = 0;
    m_bValid = false;
}

bool DateTime::SetDate(int year, int month, int day) {
    m_lYear = year;
    m_lMonth = month;
    m_lDay = day;
    m_bValid = CheckFormat();
    return m_bValid;
}

bool DateTime::CheckFormat() const {
    // The month needs its own range test, because GetMonthDay answers 31 for a month number that
    // does not exist.
    return m_lYear >= 0 && m_lMonth >= 1 && m_lMonth <= 12 && m_lDay >= 1 &&
           m_lDay <= GetMonthDay() && m_lHour >= 0 && m_lHour <= 23 && m_lMinute >= 0 &&
           m_lMinute <= 59 && m_lSecond >= 0 && m_lSecond <= 59;
}

int DateTime::GetMonthDay() const {
    switch (m_lMonth) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return IsLeapYear() ? 29 : 28;
    default:
        return 31;
    }
}

bool DateTime::IsLeapYear() const { return isLeapYear(m_lYear); }

bool DateTime::operator>(const DateTime& other) const {
    char mine[96];
    char theirs[96];
    writeSortText(*this, mine);
    writeSortText(other, theirs);
    return std::strcmp(mine, theirs) > 0;
}

bool isLeapYear(long year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool checkDate(DateTime& date) {
    if (date.m_lYear < 1 || date.m_lYear > 9999 || date.m_lMonth < 1 || date.m_lMonth > 12) {
        return false;
    }
    // The range test above keeps this index within 0 to 11.
    int monthDays = g_usMonth[date.m_lMonth - 1];
    if (date.m_lMonth == 2 && isLeapYear(date.m_lYear)) {
        monthDays = 29;
    }
    return date.m_lDay >= 1 && date.m_lDay <= monthDays;
}

bool datetime2value(DateTime& date, long& out) {
    out = 0;
    if (!checkDate(date)) {
        return false;
    }
    // Whole years before this one: 365 days each plus one per leap year,
    // which is what adding them one by one gives.
    const long yearsBefore = date.m_lYear - 1;
    // For 1 March 2024 yearsBefore is 2023, giving 738395 + 505 - 20 + 5 = 738885. January and
    // February add 59, the leap day 1 and the day itself 1, so the result is 738946.
    out = yearsBefore * 365 + yearsBefore / 4 - yearsBefore / 100 + yearsBefore / 400;
    for (int m = 1; m < date.m_lMonth; ++m) {
        out += g_usMonth[m - 1];
    }
    // The table counts 28 days for February, so a leap year's extra day is added once February is
    // over.
    if (date.m_lMonth > 2 && isLeapYear(date.m_lYear)) {
        out += 1;
    }
    out += date.m_lDay;
    return true;
}
