// Reading the platform's date-time text: at least fourteen digits, year (4),
// month, day, hour, minute and second (2 each) run together. A text that is
// shorter (a damaged slot list, a platform with no date) yields shorter or
// empty fields, never an out-of-range read.
#pragma once

#include <string>

#include "store/DateTime.h"

struct DateTimeFields {
    std::string ssYear;    // characters 0-3
    std::string ssMonth;   // 4-5
    std::string ssDay;     // 6-7
    std::string ssHour;    // 8-9
    std::string ssMinute;  // 10-11
    std::string ssSecond;  // 12-13
};

DateTimeFields dateTimeSplit(const std::string& text);

// SetDate from the first eight characters, each field read with ss2l (a
// missing field reads as 0, so a short text gives an invalid date).
bool dateTimeSetDate(const std::string& text, DateTime& out);
