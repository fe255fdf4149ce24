// Calendar rules, day numbers, DateTime checks and ordering, and reading the
// platform's date-time text, short texts included.
#include "store/DateTime.h"

#include <gtest/gtest.h>

#include "store/DateText.h"

namespace {

// The result of SetDate is ignored on purpose: it stores impossible fields as well, which lets
// tests build dates such as month 13.
DateTime dateOf(int year, int month, int day) {
    DateTime date;
    date.SetDate(year, month, day);
    return date;
}

// The start value of -1 lies outside the day numbers, which begin at 1, so a conversion that wrote
// nothing would show up.
long dayNumber(int year, int month, int day) {
    DateTime date = dateOf(year, month, day);
    long value = -1;
    EXPECT_TRUE(datetime2value(date, value));
    return value;
}

}  // namespace

// A century year is a leap year when 400 divides it, so 2000 is one and 1900 is not, although 4
// divides both.
TEST(Calendar, LeapYearsAndMonthLengths) {
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2016));
    EXPECT_FALSE(isLeapYear(2015));
    // The table starts with January at index 0 and holds the lengths of a common year. February's
    // 29 days come from GetMonthDay, which looks at the year too.
    EXPECT_EQ(g_usMonth[1], 28);
    int total = 0;
    for (uint16_t days : g_usMonth) {
        total += days;
    }
    EXPECT_EQ(total, 365);

    // Month 13 yields 31, so a plausible length from GetMonthDay does not prove that the month
    // exists. checkDate is what rejects it.
    const std::pair<DateTime, int> monthDays[] = {
        {dateOf(2015, 4, 1), 30}, {dateOf(2015, 2, 1), 28}, {dateOf(2016, 2, 1), 29},
        {dateOf(2015, 12, 1), 31}, {dateOf(2015, 13, 1), 31},
    };
    for (const auto& [date, days] : monthDays) {
        EXPECT_EQ(date.GetMonthDay(), days) << date.m_lMonth;
    }
}

TEST(Calendar, CheckDateBounds) {
    struct Case {
        int y, m, d;
        bool ok;
    };
    const Case cases[] = {
        {2015, 2, 29, false}, {2016, 2, 29, true}, {0, 1, 1, false},   {10000, 1, 1, false},
        {9999, 12, 31, true}, {1, 1, 1, true},     {2015, 0, 1, false}, {2015, 13, 1, false},
        {2015, 4, 31, false}, {2015, 1, 0, false},
    };
    // The fields are set directly, which keeps SetDate and its check of the time of day out of
    // this test.
    for (const Case& c : cases) {
        DateTime date;
        date.m_lYear = c.y;
        date.m_lMonth = c.m;
        date.m_lDay = c.d;
        date.m_lHour = 99;  // not looked at
        EXPECT_EQ(checkDate(date), c.ok) << c.y << "-" << c.m << "-" << c.d;
    }
}

// Day 1 is 1 January of year 1 and leap days follow the Gregorian rule throughout. For 1970, 1969
// full years give 718685 days plus 477 leap days, that is 719162, and the first of January is the
// next day, 719163.
TEST(Calendar, DayNumbers) {
    EXPECT_EQ(dayNumber(1, 1, 1), 1);
    EXPECT_EQ(dayNumber(1970, 1, 1), 719163);
    EXPECT_EQ(dayNumber(2000, 1, 1), 730120);
    EXPECT_EQ(dayNumber(9999, 12, 31), 3652059);
    EXPECT_EQ(dayNumber(2015, 3, 1) - dayNumber(2015, 2, 28), 1);
    // 29 February 2016 lies between these two dates, so they are two days apart.
    EXPECT_EQ(dayNumber(2016, 3, 1) - dayNumber(2016, 2, 28), 2);
    EXPECT_EQ(dayNumber(2016, 1, 1) - dayNumber(2015, 12, 31), 1);
    EXPECT_EQ(dayNumber(2017, 1, 1) - dayNumber(2016, 1, 1), 366);

    DateTime impossible;
    impossible.SetDate(2015, 2, 29);
    // The start value of 42 shows that a refused date sets the result to 0 instead of leaving it
    // alone.
    long value = 42;
    EXPECT_FALSE(datetime2value(impossible, value));
    EXPECT_EQ(value, 0);
}

// SetDate stores the three fields first and then judges the whole value, time of day included. Its
// result and m_bValid can therefore be false although the fields were taken over.
TEST(DateTimeValue, SetDateChecksTheWholeValue) {
    DateTime date;
    EXPECT_EQ(date.m_lYear, 0);
    EXPECT_FALSE(date.m_bValid);
    EXPECT_TRUE(date.SetDate(2015, 3, 21));
    EXPECT_TRUE(date.m_bValid);

    EXPECT_FALSE(date.SetDate(2015, 2, 29));  // stored anyway, reported invalid
    EXPECT_EQ(date.m_lDay, 29);
    EXPECT_FALSE(date.m_bValid);

    // Hour 24 is past the last hour, 23, and makes a good date fail. SetDate does not reset the
    // time, so Clear is needed before the object is reused.
    date.m_lHour = 24;  // the time of day is kept and still checked
    EXPECT_FALSE(date.SetDate(2015, 3, 21));
    EXPECT_EQ(date.m_lHour, 24);
    date.Clear();
    EXPECT_EQ(date.m_lMonth, 0);
}

TEST(DateTimeValue, OrderFollowsTheZeroFilledText) {
    const DateTime a = dateOf(2015, 3, 21);
    EXPECT_TRUE(a > dateOf(2015, 3, 20));
    EXPECT_FALSE(dateOf(2015, 3, 20) > a);
    EXPECT_FALSE(a > a);
    EXPECT_TRUE(dateOf(2016, 1, 1) > dateOf(2015, 12, 31));
    // Comparing the bare texts "10000" and "9999" would put the larger year first, so this pair
    // guards the numeric order across the change in digits.
    EXPECT_TRUE(dateOf(10000, 1, 1) > dateOf(9999, 12, 31));  // five year digits

    // The dates are equal, so the single second has to decide.
    DateTime later = a;
    later.m_lSecond = 1;
    later.m_bValid = false;  // plays no part
    EXPECT_TRUE(later > a);
}

// The fields are cut at fixed positions: four characters for the year, then two for each of the
// others. "2015032" runs out inside the day and gives "2", the later fields are empty, and
// characters past the fourteenth are ignored.
TEST(DateText, SplitGivesShortOrEmptyFieldsForShortTexts) {
    struct Case {
        std::string text;
        DateTimeFields fields;
    };
    const Case cases[] = {
        {"20150321093015", {"2015", "03", "21", "09", "30", "15"}},
        {"2015032109301599", {"2015", "03", "21", "09", "30", "15"}},
        {"2015032", {"2015", "03", "2", "", "", ""}},
        {"20", {"20", "", "", "", "", ""}},
        {"", {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const DateTimeFields got = dateTimeSplit(c.text);
        EXPECT_EQ(got.ssYear, c.fields.ssYear) << c.text;
        EXPECT_EQ(got.ssMonth, c.fields.ssMonth) << c.text;
        EXPECT_EQ(got.ssDay, c.fields.ssDay) << c.text;
        EXPECT_EQ(got.ssHour, c.fields.ssHour) << c.text;
        EXPECT_EQ(got.ssMinute, c.fields.ssMinute) << c.text;
        EXPECT_EQ(got.ssSecond, c.fields.ssSecond) << c.text;
    }
}

TEST(DateText, SetDateFromText) {
    DateTime date;
    EXPECT_TRUE(dateTimeSetDate("20160229235959", date));
    EXPECT_EQ(date.m_lYear, 2016);
    EXPECT_EQ(date.m_lMonth, 2);
    EXPECT_EQ(date.m_lDay, 29);
    EXPECT_EQ(date.m_lHour, 0);  // the time of day is not read

    // The object still holds the date read above, so a month of 0 shows that a short text
    // overwrites the old fields instead of keeping them.
    EXPECT_FALSE(dateTimeSetDate("2015", date));
    EXPECT_EQ(date.m_lMonth, 0);
    EXPECT_FALSE(dateTimeSetDate("", date));
    // "xx" reads as month 0, which the date check refuses.
    EXPECT_FALSE(dateTimeSetDate("2015xx21", date));
}
