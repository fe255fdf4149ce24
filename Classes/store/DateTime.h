// Calendar dates: the DateTime value (date and time of day, with the result
// of its last format check), the month-length table, the leap-year rule and
// the day number of a date (1 January of year 1 is day 1), whose
// differences the login bonus counts as days.
#pragma once

#include <cstdint>

extern const uint16_t g_usMonth[12];  // days of each month in a common year

class DateTime {
public:
    DateTime() { Clear(); }
    virtual ~DateTime() = default;

    void Clear();
    // Sets the date (the time of day is kept) and checks the whole value.
    bool SetDate(int year, int month, int day);
    bool CheckFormat() const;
    int GetMonthDay() const;
    bool IsLeapYear() const;
    // Compares "YYYYYMMDDhhmmss" texts of both values byte by byte.
    bool operator>(const DateTime& other) const;

    int32_t m_lYear;
    int32_t m_lMonth;
    int32_t m_lDay;
    int32_t m_lHour;
    int32_t m_lMinute;
    int32_t m_lSecond;
    bool m_bValid;
};

bool isLeapYear(long year);
// 1 <= year <= 9999 and the day exists in that month.
bool checkDate(DateTime& date);
// The day number of the date; 0 and false when checkDate refuses it.
bool datetime2value(DateTime& date, long& out);
