// StatusBar: the strip along the bottom of the main window with the game date and the balance;
// it is also the game's clock, one day per second while enabled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/EventLoop.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "world/Date.h"

namespace ui {

class StatusBar : public platform::Panel {
public:
    static constexpr int kHeight = 18;
    static constexpr std::uint32_t kDayMs = 1000;

    // Created with the clock off, the date December 31, 2004, an empty text and Rs. 0.
    StatusBar(platform::Panel& parent, platform::EventLoop& loop, int width);

    world::Date CurrentDate() const { return date_; }
    // Shows the date; raises nothing.
    void SetCurrentDate(world::Date date);
    std::int32_t Balance() const { return balance_; }
    void SetBalance(std::int32_t amount);
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // Whether the clock runs. Enabling starts a fresh second; there is no catch-up.
    bool Enabled() const { return dateTimer_.Enabled(); }
    void SetEnabled(bool enabled);

    // Raised once per day step, after the new date is shown.
    std::function<void(world::Date)> DateChanged;

    // What is shown: "December 31, 2004", "Rs. -1,500" and the balance's colour.
    const std::string& DateText() const { return dateText_; }
    const std::string& BalanceText() const { return balanceText_; }
    platform::Rgb BalanceColor() const;
    // The left edge of the balance: fixed from one resize to the next unless a longer balance
    // would run past the right edge.
    int BalanceLeft() const { return balanceLeft_; }

    void OnResize() override;

private:
    void DayStep();
    void PlaceBalance();
    void Redraw();

    world::Date date_;
    std::string dateText_;
    std::int32_t balance_ = 0;
    std::string balanceText_;
    std::string text_;
    int balanceLeft_ = 0;
    platform::Timer dateTimer_;
};

}  // namespace ui
