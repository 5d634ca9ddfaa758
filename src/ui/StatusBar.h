// SPDX-License-Identifier: GPL-3.0-or-later
// StatusBar: the strip along the bottom of the main window that shows the game's date, balance
// and pause, as the world holds them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "world/Date.h"
#include "world/GameState.h"

namespace ui {

class StatusBar : public platform::Panel {
public:
    static constexpr int kHeight = 18;
    // The middle text while the calendar is stopped.
    static constexpr const char* kPausedText = "Paused";

    // Shows the world's date and balance (the world must outlive the bar) and an empty text.
    StatusBar(platform::Panel& parent, const world::GameState& state, int width);

    // Draws again what changed in the world since it was last shown: the date, the balance and
    // whether the calendar is paused.
    void Refresh();

    // What is shown.
    world::Date CurrentDate() const { return date_; }
    std::int32_t Balance() const { return balance_; }
    // The free text of the middle; "Paused" stands in its place while the calendar is paused.
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const std::string& ShownText() const { return paused_ ? pausedText_ : text_; }

    // What is shown: "December 31, 2004", "Rs. -1,500" and the balance's colour.
    const std::string& DateText() const { return dateText_; }
    const std::string& BalanceText() const { return balanceText_; }
    platform::Rgb BalanceColor() const;
    // The left edge of the balance: fixed from one resize to the next unless a longer balance
    // would run past the right edge.
    int BalanceLeft() const { return balanceLeft_; }

    // Whether x (in the bar) lies on the balance's part of the bar.
    bool OnBalance(int x) const;
    // Where a line of news may scroll: the middle part, between the grooves.
    platform::Rect NewsArea() const;

    void OnResize() override;

private:
    void ShowBalance(std::int32_t amount);
    void PlaceBalance();
    void Redraw();
    void DrawMiddleText(platform::Surface& s, const platform::Font& font) const;

    const world::GameState& state_;
    world::Date date_;
    std::string dateText_;
    std::int32_t balance_ = 0;
    std::string balanceText_;
    std::string text_;
    bool paused_ = false;
    const std::string pausedText_ = kPausedText;
    int balanceLeft_ = 0;
};

}  // namespace ui
