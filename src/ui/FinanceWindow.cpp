// SPDX-License-Identifier: GPL-3.0-or-later
// FinanceWindow: following the world and drawing the table, the graph and the forecast.
#include "ui/FinanceWindow.h"

#include <algorithm>
#include <array>
#include <string>

#include "ui/ShadowText.h"
#include "ui/widgets/ClassicLook.h"
#include "world/Money.h"

namespace ui {

namespace {

// Shows the town's money as a table by month, a balance graph and a forecast. TakeWorld copies the
// accounts, forecast, date and balance out of the world and tells whether any of them changed;
// BeforeShow and Refresh call it, and the paint methods then work from these copies. The three
// parts therefore agree with each other even if the world moves on between two paints. Until the
// first TakeWorld there is nothing to paint.
constexpr platform::Rgb kText{255, 255, 255};
constexpr platform::Rgb kCost{255, 72, 72};
constexpr platform::Rgb kGraphBack{36, 56, 84};
constexpr platform::Rgb kGraphLine{255, 224, 96};
constexpr platform::Rgb kZeroLine{255, 72, 72};
constexpr platform::Rgb kTick{150, 170, 200};

constexpr int kMonthLeft = 6;
// Amounts are right-aligned: column c ends at 116 + 48 * c, and the net column, number 7, at 116 +
// 336 + 8 = 460, which is also the right edge of the graph.
constexpr int kFirstAmountRight = 116;
constexpr int kAmountWidth = 48;
constexpr int kNetGap = 8;  // the net column stands a little apart

constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A month index counts months from year 0, with January as 0: 24003 is 2000 * 12 + 3 and gives
// "Apr 2000". The index must not be negative, as the remainder is used as an array position.
std::string MonthName(int index) {
    return std::string(kMonthNames[static_cast<std::size_t>(index % 12)]) + " " +
           std::to_string(index / 12);
}

std::string ShortDate(world::Date d) {
    // Month() counts from 1 and the name table from 0.
    return std::string(kMonthNames[static_cast<std::size_t>(d.Month() - 1)]) + " " +
           std::to_string(d.Day());
}

platform::Rgb AmountColour(std::int64_t amount) {
    return amount < 0 ? kCost : kText;
}

void DrawRight(platform::Surface& s, const platform::Font& font, int right, int y,
               const std::string& text, platform::Rgb colour) {
    DrawShadowText(s, font, right - font.TextWidth(text), y, text, colour);
}

// The account's month of that index, or nullptr for a month it does not keep.
const world::LedgerMonth* FindMonth(const world::Ledger& accounts, int index) {
    // Looks the month up by its index, not its position, so gaps in the accounts do no harm. The
    // result points into accounts and holds as long as its Months are left unchanged.
    for (const world::LedgerMonth& m : accounts.Months) {
        if (m.Index() == index) {
            return &m;
        }
    }
    return nullptr;
}

}  // namespace

FinanceWindow::FinanceWindow(platform::Panel& host, platform::EventLoop& loop,
                             const world::GameState& state, const ToolWindowStyle& style)
    : ToolWindow(host, loop, style), state_(state) {
    PaintFrame();
}

// Counts a paint just when something changed, though the show sequence draws in either case.
void FinanceWindow::BeforeShow() {
    // The show sequence draws the frame and its content next.
    if (TakeWorld()) {
        ++paints_;
    }
}

// Visible() is tested first, so a hidden window works out no forecast and keeps its old copies;
// BeforeShow then still finds the difference and counts it.
void FinanceWindow::Refresh() {
    // A hidden window catches up when it is shown.
    if (Visible() && TakeWorld()) {
        ++paints_;
        PaintFrame();
    }
}

bool FinanceWindow::TakeWorld() {
    // Worked out on each call, since the comparison below needs the new forecast.
    rules::Forecast forecast = rules::ForecastFinances(state_);
    // drawn_ makes the first call count as a change even if the world happens to equal the default
    // members. The date is compared too, because a day can pass without a booking and still shift
    // the month rows.
    if (drawn_ && state_.Accounts == accounts_ && forecast == forecast_ &&
        state_.CurrentDate == date_ && state_.Balance == balance_) {
        return false;
    }
    accounts_ = state_.Accounts;
    forecast_ = std::move(forecast);
    date_ = state_.CurrentDate;
    balance_ = state_.Balance;
    drawn_ = true;
    return true;
}

void FinanceWindow::PaintContent(platform::Surface& s) {
    // The constructor paints the frame before any copy was taken.
    if (!drawn_) {
        return;
    }
    PaintTable(s);
    PaintGraph(s);
    PaintForecast(s);
}

void FinanceWindow::PaintTable(platform::Surface& s) const {
    const platform::Font bold = widgets::BoldDialogFont();
    const platform::Font font = widgets::DialogFont();
    static constexpr std::array<const char*, world::kLedgerKindCount + 1> kHeads = {
        "Build", "Roads", "Blast", "Houses", "Offices", "Parks", "Upkeep", "Net"};
    // The lambda serves heads, rule and amounts alike, so they stay aligned when the widths
    // change.
    const auto columnRight = [](std::size_t column) {
        return kFirstAmountRight + static_cast<int>(column) * kAmountWidth +
               (column == world::kLedgerKindCount ? kNetGap : 0);
    };
    DrawShadowText(s, bold, kMonthLeft, kTableTop, "Month", kText);
    for (std::size_t c = 0; c < kHeads.size(); ++c) {
        const bool net = c == world::kLedgerKindCount;
        DrawRight(s, net ? bold : font, columnRight(c), kTableTop, kHeads[c], kText);
    }
    s.Line(kMonthLeft, kTableTop + kRowHeight + 2, columnRight(world::kLedgerKindCount),
           kTableTop + kRowHeight + 2, LightColor());
    const int thisMonth = world::MonthIndex(date_);
    for (int row = 0; row < kTableMonths; ++row) {
        const int index = thisMonth - row;
        // Row 0 starts at 20 + 12 + 4 = 36, just below the rule at 34; row 12 starts at 180, clear
        // of the graph's title at 204.
        const int y = kTableTop + (row + 1) * kRowHeight + 4;
        const world::LedgerMonth* month = FindMonth(accounts_, index);
        // The current month gets its row even before anything is booked in it, using the default
        // month below. An older month without a record leaves its row blank, and the others keep
        // their places because y follows from row.
        if (month == nullptr && row > 0) {
            continue;  // before the accounts began
        }
        world::LedgerMonth empty;
        const world::LedgerMonth& m = month ? *month : empty;
        DrawShadowText(s, row == 0 ? bold : font, kMonthLeft, y,
                       row == 0 ? "This month" : MonthName(index), kText);
        for (std::size_t c = 0; c < world::kLedgerKindCount; ++c) {
            // A kind with no bookings shows a dash, while the net column prints its figure even
            // when it is zero.
            const std::int64_t amount = m.Sums[c];
            DrawRight(s, font, columnRight(c), y, amount == 0 ? "-" : world::GroupThousands(amount),
                      AmountColour(amount));
        }
        DrawRight(s, bold, columnRight(world::kLedgerKindCount), y, world::GroupThousands(m.Net()),
                  AmountColour(m.Net()));
    }
}

void FinanceWindow::PaintGraph(platform::Surface& s) const {
    const platform::Font bold = widgets::BoldDialogFont();
    const platform::Font font = widgets::DialogFont();
    const int kept = static_cast<int>(world::Ledger::kMonthsKept);
    // The number in this title is fixed text and has to be changed together with kMonthsKept.
    DrawShadowText(s, bold, kGraphLeft, kGraphTop - 16, "Balance, last 24 months", kText);
    const platform::Rect area{kGraphLeft, kGraphTop, kGraphWidth, kGraphHeight};
    s.Fill(area, kGraphBack);
    s.RectOutline(area, DarkColor());

    // One slot per kept month, the newest at the right edge.
    const int thisMonth = world::MonthIndex(date_);
    const auto slotX = [&](int slot) {
        // Multiplies before dividing so that rounding does not add up. With 24 months, slot 0 lies
        // at 14, slot 1 at 14 + 442 / 23 = 33 and slot 23 at 456. At least two kept months are
        // needed, or the divisor is zero.
        return kGraphLeft + 4 + slot * (kGraphWidth - 8) / (kept - 1);
    };
    for (int slot = 0; slot < kept; ++slot) {
        const int index = thisMonth - (kept - 1 - slot);
        const int tick = index % 12 == 0 ? 5 : 2;  // January stands out
        const int x = slotX(slot);
        s.Line(x, kGraphTop + kGraphHeight, x, kGraphTop + kGraphHeight + tick, kTick);
        // Januaries and the current month are named, a January only clear of the latter.
        const bool named = slot == kept - 1 || (index % 12 == 0 && slotX(kept - 1) - x > 56);
        if (named) {
            const std::string label = MonthName(index);
            const int w = font.TextWidth(label);
            // Centres the name under its tick but holds it within the graph: a name 50 wide at x
            // 456 would start at 431 and is moved to 410, ending at the right edge, 460.
            DrawShadowText(s, font, std::clamp(x - w / 2, kGraphLeft, kGraphLeft + kGraphWidth - w),
                           kGraphTop + kGraphHeight + 5, label, kText);
        }
    }

    // The points of the kept months; months before the accounts began have none.
    std::vector<std::pair<int, std::int64_t>> points;
    for (const world::LedgerMonth& m : accounts_.Months) {
        // The current month lands in the last slot and the month before it one to the left; months
        // older than the graph, or later than the shown date, fall outside and are dropped.
        const int slot = kept - 1 - (thisMonth - m.Index());
        if (slot >= 0 && slot < kept) {
            points.emplace_back(slot, m.BalanceEnd);
        }
    }
    // Leaves the empty grid with its month names; front() below needs at least one point.
    if (points.empty()) {
        return;
    }
    std::int64_t low = points.front().second, high = low;
    for (const auto& [slot, value] : points) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // A single month or an unchanged balance has no spread, which would make valueY divide by
    // zero. Widening by one each way puts a steady 500 midway between 499 and 501.
    if (high == low) {
        high += 1;
        low -= 1;
    }
    const int top = kGraphTop + 4, bottom = kGraphTop + kGraphHeight - 5;
    const auto valueY = [&](std::int64_t v) {
        // Maps low to y 277 and high to y 224, as y grows downwards. With 0 to 1000, a value of
        // 500 gives 500 * 53 / 1000 = 26 after truncation, so y is 251. The product is taken in
        // double so that large balances can't overflow it.
        return bottom - static_cast<int>((static_cast<double>(v - low) * (bottom - top)) /
                                         static_cast<double>(high - low));
    };
    DrawRight(s, font, kGraphLeft + kGraphWidth, kGraphTop - 16,
              world::RupeeText(low) + " to " + world::RupeeText(high), kText);
    // Drawn when the balances lie on both sides of zero; otherwise zero is at or beyond the edge
    // of the plotted range.
    if (low < 0 && high > 0) {
        const int y = valueY(0);
        s.Line(kGraphLeft + 1, y, kGraphLeft + kGraphWidth - 1, y, kZeroLine);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int x = slotX(points[i].first), y = valueY(points[i].second);
        // Joins neighbouring points in the order of Months, which must run by time for the line to
        // go left to right. A missing month is bridged by a straight line, and a lone month shows
        // as a dot.
        if (i > 0) {
            s.Line(slotX(points[i - 1].first), valueY(points[i - 1].second), x, y, kGraphLine);
        }
        s.Fill({x - 1, y - 1, 3, 3}, kGraphLine);
    }
}

// y moves down as lines are added, so the closing line sits at 332 without buildings going up and
// at 345 with them.
void FinanceWindow::PaintForecast(platform::Surface& s) const {
    const platform::Font bold = widgets::BoldDialogFont();
    const platform::Font font = widgets::DialogFont();
    int y = kForecastTop;
    DrawShadowText(s, bold, kMonthLeft, y, "Next 30 days", kText);
    // Captures y by reference, so each call draws on the line y stands at; the three amounts come
    // before it is moved.
    const auto amountAt = [&](int x, const std::string& label, std::int64_t amount) {
        DrawShadowText(s, font, x, y, label, kText);
        DrawShadowText(s, font, x + font.TextWidth(label) + 4, y, world::RupeeText(amount),
                       AmountColour(amount));
    };
    amountAt(96, "Tax:", forecast_.Tax30Days);
    amountAt(216, "Upkeep:", forecast_.Upkeep30Days);
    amountAt(340, "Net:", forecast_.Net());

    y += kLineHeight;
    if (forecast_.Completions.empty()) {
        DrawShadowText(s, font, kMonthLeft, y, "No building is going up.", kText);
    } else {
        DrawShadowText(s, font, kMonthLeft, y,
                       "Going up: " + world::RupeeText(forecast_.TaxWhenComplete) +
                           " a month more once complete",
                       AmountColour(forecast_.TaxWhenComplete));
        y += kLineHeight;
        // The soonest few, each with the day it completes.
        constexpr std::size_t kShown = 3;
        std::string line;
        // Takes the first entries as they come, without sorting, so "soonest" rests on the order
        // in which the forecast lists them.
        for (std::size_t i = 0; i < forecast_.Completions.size() && i < kShown; ++i) {
            const rules::Completion& c = forecast_.Completions[i];
            line += (i > 0 ? ", " : "") + c.Name + " " + ShortDate(c.Day);
        }
        // With five completions, three are named and the line ends in " and 2 more".
        if (forecast_.Completions.size() > kShown) {
            line += " and " + std::to_string(forecast_.Completions.size() - kShown) + " more";
        }
        DrawShadowText(s, font, kMonthLeft + 8, y, "Complete: " + line, kText);
    }

    y += kLineHeight;
    // No value means no warning line at all; zero is a case of its own, with different words.
    if (forecast_.MonthsLeft) {
        const std::int64_t months = *forecast_.MonthsLeft;
        const std::string text = months == 0
                                     ? "At this rate the balance stays below zero."
                                     : "At this rate the balance lasts " + std::to_string(months) +
                                           (months == 1 ? " month." : " months.");
        DrawShadowText(s, bold, kMonthLeft, y, text, kCost);
    }
}

}  // namespace ui
