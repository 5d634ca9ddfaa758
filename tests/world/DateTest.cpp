// SPDX-License-Identifier: GPL-3.0-or-later
// Game dates: calendar arithmetic and texts.
#include <gtest/gtest.h>

#include "world/Date.h"

namespace world {
namespace {

// The tests check the conversion of dates to and from day numbers and two text forms, and then day
// arithmetic and field access. Day 0 is 1899-12-30, which is also the default date. The
// constructor and the parsers treat impossible dates differently: the constructor rolls them over
// into a neighbouring month, while the parsers return nothing.
TEST(DateTest, ZeroDateIsTheDefault) {
    const Date zero;
    EXPECT_EQ(zero.ToIso(), "1899-12-30");
    EXPECT_EQ(zero.Serial(), 0);
    EXPECT_EQ(Date(2004, 12, 31).Serial(), 38352);
    EXPECT_EQ(Date::FromSerial(38352), Date(2004, 12, 31));
}

TEST(DateTest, Texts) {
    struct Case {
        Date date;
        const char* iso;
        const char* longText;
    };
    // Each row is checked in both directions, from date to text and back. The year 987 shows that
    // both forms pad the year to four digits.
    const Case cases[] = {
        {Date(2004, 12, 31), "2004-12-31", "December 31, 2004"},
        {Date(2005, 1, 3), "2005-01-03", "January 3, 2005"},
        {Date(2008, 2, 29), "2008-02-29", "February 29, 2008"},
        {Date(987, 7, 4), "0987-07-04", "July 4, 0987"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.ToIso(), c.iso);
        EXPECT_EQ(c.date.ToLongText(), c.longText);
        EXPECT_EQ(Date::FromIso(c.iso), c.date) << c.iso;
        EXPECT_EQ(Date::FromLongText(c.longText), c.date) << c.longText;
    }
}

TEST(DateTest, BadTextsGiveNothing) {
    // The form is exact: two-digit months and days, dashes, no signs and nothing after the day.
    // The day must also exist, and 2005 has no February 29.
    for (const char* text : {"", "2004-13-01", "2005-02-29", "2004-12-3", "2004/12/31",
                             "2004-12-31x", "-004-12-31", "2004-+1-01"}) {
        EXPECT_FALSE(Date::FromIso(text)) << text;
    }
    // The long form needs the full month name with its capital letter and the comma after the day.
    for (const char* text : {"", "December 32, 2004", "Dec 31, 2004", "December 31 2004",
                             "December, 2004", "december 31, 2004", "February 30, 2004"}) {
        EXPECT_FALSE(Date::FromLongText(text)) << text;
    }
}

TEST(DateTest, Arithmetic) {
    const Date d(2004, 12, 31);
    EXPECT_EQ(d.AddDays(1), Date(2005, 1, 1));
    EXPECT_EQ(d.AddDays(3).ToLongText(), "January 3, 2005");
    // The 366 days back cover all of 2004, a leap year; 365 would only reach January 1, 2004.
    EXPECT_EQ(d.AddDays(-366), Date(2003, 12, 31));
    EXPECT_EQ(Date(2004, 2, 28).AddDays(1), Date(2004, 2, 29));
    EXPECT_EQ(Date(2005, 2, 28).AddDays(1), Date(2005, 3, 1));
    EXPECT_EQ(DaysBetween(d, d.AddDays(30)), 30);
    EXPECT_EQ(DaysBetween(d.AddDays(30), d), -30);
    EXPECT_EQ(DaysBetween(Date(2004, 1, 1), Date(2005, 1, 1)), 366);
    EXPECT_LT(d, d.AddDays(1));
}

TEST(DateTest, OutOfRangeMonthsAndDaysRollOver) {
    EXPECT_EQ(Date(2004, 12, 32), Date(2005, 1, 1));
    EXPECT_EQ(Date(2005, 0, 10), Date(2004, 12, 10));
    EXPECT_EQ(Date(2005, 14, 1), Date(2006, 2, 1));
    // Month 0 is December of the year before, so month -12 lies twelve months earlier still, in
    // December 2003.
    EXPECT_EQ(Date(2005, -12, 1), Date(2003, 12, 1));
    // Day 0 is the last day of the month before.
    EXPECT_EQ(Date(2005, 3, 0), Date(2005, 2, 28));
    EXPECT_EQ(Date(2004, 2, 30), Date(2004, 3, 1));
}

TEST(DateTest, Fields) {
    const Date d(2004, 12, 31);
    EXPECT_EQ(d.Year(), 2004);
    EXPECT_EQ(d.Month(), 12);
    EXPECT_EQ(d.Day(), 31);
}

}  // namespace
}  // namespace world
