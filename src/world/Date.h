// SPDX-License-Identifier: GPL-3.0-or-later
// Game dates: whole calendar days with the arithmetic and texts the game needs.
#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace world {

class Date {
public:
    // The zero date, 1899-12-30: what an unset date field (such as a road's LastTaxPaid) holds.
    constexpr Date() = default;
    // Like a date serial: a month or day out of range rolls over (2004-12-32 is 2005-01-01,
    // 2005-00-10 is 2004-12-10).
    Date(int year, int month, int day);
    explicit constexpr Date(std::chrono::sys_days days) : days_(days) {}

    // "2004-12-31"; nothing for any other text or an impossible date.
    static std::optional<Date> FromIso(std::string_view text);
    // "December 31, 2004", as the status bar shows it; nothing for any other text.
    static std::optional<Date> FromLongText(std::string_view text);

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31

    std::chrono::sys_days SysDays() const { return days_; }
    // Days since the zero date (1899-12-30).
    std::int64_t Serial() const;
    static Date FromSerial(std::int64_t serial);

    Date AddDays(std::int64_t n) const;
    // The last day a four-digit date text can name (9999-12-31): the map store holds no later
    // one, so the game's calendar stops there.
    static Date LastStorable();
    std::string ToIso() const;       // "2004-12-31"
    std::string ToLongText() const;  // "December 31, 2004"

    auto operator<=>(const Date&) const = default;

private:
    std::chrono::sys_days days_{std::chrono::sys_days{std::chrono::days{-25569}}};
};

// The number of days from `from` to `to` (negative when `to` comes first).
std::int64_t DaysBetween(Date from, Date to);

}  // namespace world
