/*
 * Cuts date-time text by fixed positions, so "20240229123000" gives "2024", "02" and "29" for
 * SetDate.
 */
#include "store/DateText.h"

#include "store/Conversions.h"

DateTimeFields dateTimeSplit(const std::string& text) {
    DateTimeFields fields;
    fields.ssYear = ssCut(text, 0, 4);
    fields.ssMonth = ssCut(text, 4, 2);
    fields.ssDay = ssCut(text, 6, 2);
    fields.ssHour = ssCut(text, 8, 2);
    fields.ssMinute = ssCut(text, 10, 2);
    fields.ssSecond = ssCut(text, 12, 2);
    return fields;
}

bool dateTimeSetDate(const std::string& text, DateTime& out) {
    const DateTimeFields fields = dateTimeSplit(text);
    // SetDate also checks the time of day already in out, so that must be in range for a true
    // result.
    return out.SetDate(ss2l(fields.ssYear), ss2l(fields.ssMonth), ss2l(fields.ssDay));
}
