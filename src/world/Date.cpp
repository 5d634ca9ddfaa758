// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar arithmetic and date texts.
#include "world/Date.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace world {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

constexpr std::int64_t kZeroDateDays = -25569;  // 1899-12-30 counted from 1970-01-01

// Parses all of `text` as an unsigned decimal number; nothing for any other text.
std::optional<int> ParseDigits(std::string_view text) {
    // The length limit lets from_chars succeed without overflow: nine digits give at most
    // 999999999, which fits an int. Empty text has to be turned away first, because text[0] is
    // read below.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus and stops quietly at the first character that is no
    // digit, so "-5" is refused by its sign and "12a" by the end test.
    if (ec != std::errc() || end != text.data() + text.size() || text[0] == '-') {
        return std::nullopt;
    }
    return value;
}

// Unlike the constructor, this rolls nothing over: 2005-02-29 gives nothing instead of March 1.
std::optional<Date> Exact(int y, int m, int d) {
    // The ranges are tested before the casts because chrono's year holds -32767..32767 only and a
    // negative month or day would wrap when made unsigned. Whether the month has that day is left
    // to ok().
    if (y < -32767 || y > 32767 || m < 1 || m > 12 || d < 1 || d > 31) {
        return std::nullopt;
    }
    const year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                             std::chrono::day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return Date(sys_days{ymd});
}

}  // namespace

Date::Date(int year, int month, int day) {
    // Normalise the month into 1..12, carrying whole years; then add the days to its first day.
    long long m0 = static_cast<long long>(month) - 1;
    // Division in C++ truncates towards zero, so negative months need their own branch to round
    // down. For month 0 of 2005, m0 is -1, the carry is -(12 / 12) = -1, y becomes 2004 and m0
    // ends as 11, December.
    long long y = year + (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12));
    m0 -= (y - year) * 12;
    const year_month_day first{std::chrono::year{static_cast<int>(y)},
                               std::chrono::month{static_cast<unsigned>(m0 + 1)},
                               std::chrono::day{1}};
    // Counting from the first of the month lets any day roll over: 2004-12-32 is December 1 plus
    // 31 days, and day 0 is the last day of the month before.
    days_ = sys_days{first} + days{static_cast<long long>(day) - 1};
}

std::optional<Date> Date::FromIso(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto y = ParseDigits(text.substr(0, 4));
    const auto m = ParseDigits(text.substr(5, 2));
    const auto d = ParseDigits(text.substr(8, 2));
    if (!y || !m || !d) {
        return std::nullopt;
    }
    return Exact(*y, *m, *d);
}

std::optional<Date> Date::FromLongText(std::string_view text) {
    const auto blank = text.find(' ');
    const auto comma = text.find(", ");
    // A comma before the first blank, as in "May, 2004", must be refused here, or the unsigned
    // length comma - blank - 1 below would wrap.
    if (blank == std::string_view::npos || comma == std::string_view::npos || comma < blank) {
        return std::nullopt;
    }
    const std::string_view name = text.substr(0, blank);
    int month = 0;
    for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
        if (kMonthNames[i] == name) {
            month = static_cast<int>(i) + 1;
        }
    }
    // In "December 31, 2004" the blank is at 8 and the comma at 11, so the day is the 2 characters
    // from 9 and the year starts at 13.
    const auto d = ParseDigits(text.substr(blank + 1, comma - blank - 1));
    const auto y = ParseDigits(text.substr(comma + 2));
    if (month == 0 || !d || !y) {
        return std::nullopt;
    }
    return Exact(*y, month, *d);
}

int Date::Year() const {
    return static_cast<int>(year_month_day{days_}.year());
}
int Date::Month() const {
    return static_cast<int>(static_cast<unsigned>(year_month_day{days_}.month()));
}
int Date::Day() const {
    return static_cast<int>(static_cast<unsigned>(year_month_day{days_}.day()));
}

std::int64_t Date::Serial() const {
    // Subtracting the negative offset adds it: 1970-01-01 has serial 25569, and a default Date has
    // 0.
    return static_cast<std::int64_t>(days_.time_since_epoch().count()) - kZeroDateDays;
}

Date Date::FromSerial(std::int64_t serial) {
    return Date(sys_days{days{serial + kZeroDateDays}});
}

Date Date::AddDays(std::int64_t n) const {
    return Date(days_ + days{n});
}

std::string Date::ToIso() const {
    char buf[32];
    // A year above 9999 prints five digits, a text FromIso refuses by its length.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", Year(), Month(), Day());
    return buf;
}

std::string Date::ToLongText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %d, %04d", Day(), Year());
    return std::string(kMonthNames[static_cast<std::size_t>(Month() - 1)]) + buf;
}

std::int64_t DaysBetween(Date from, Date to) {
    return static_cast<std::int64_t>((to.SysDays() - from.SysDays()).count());
}

Date Date::LastStorable() {
    return Date(9999, 12, 31);
}

}  // namespace world
