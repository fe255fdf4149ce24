// The date and time that --date and the driver's `date` give the platform:
// 14 digits YYYYMMDDhhmmss naming a moment that exists.
#pragma once

#include <string>

// Only digits, and a day of that month (leap years too), 00-23 hours,
// 00-59 minutes and seconds, in a year from 1 on.
bool isRealDateTime(const std::string& text);
