// SPDX-License-Identifier: GPL-3.0-or-later
// StatusBar: the shown texts, taken from the world, and the drawn grooves.
#include "ui/StatusBar.h"

#include "ui/BarColours.h"
#include "ui/ShadowText.h"
#include "ui/widgets/ClassicLook.h"
#include "world/Money.h"

namespace ui {

using platform::Rgb;

namespace {

constexpr Rgb kRed{255, 0, 0};

// The coloured copies sit one pixel above their black shadows (at 3).
constexpr int kLabelTop = 2;
constexpr int kDateLeft = 10;
constexpr int kTextLeft = 150;
constexpr int kBalanceRightGap = 14;
// The grooves: light, then dark one pixel to the right (after the date) or left (before
// the balance).
constexpr int kDateGroove = 133;
constexpr int kBalanceGroove = 100;  // from the right edge
constexpr int kTextGap = 4;          // between the middle text's end and the balance's groove

}  // namespace

StatusBar::StatusBar(platform::Panel& parent, const world::GameState& state, int width)
    : platform::Panel(parent), state_(state) {
    SetBackground(kBarBack);
    date_ = state_.CurrentDate;
    dateText_ = date_.ToLongText();
    balance_ = state_.Balance;
    balanceText_ = world::RupeeText(balance_);
    paused_ = state_.Clock.Paused;
    SetBounds({0, 0, width, kHeight});
    Redraw();
}

void StatusBar::Refresh() {
    const bool dateChanged = state_.CurrentDate != date_;
    const bool balanceChanged = state_.Balance != balance_;
    const bool pauseChanged = state_.Clock.Paused != paused_;
    if (!dateChanged && !balanceChanged && !pauseChanged) {
        return;
    }
    date_ = state_.CurrentDate;
    dateText_ = date_.ToLongText();
    paused_ = state_.Clock.Paused;
    if (balanceChanged) {
        ShowBalance(state_.Balance);
    }
    Redraw();
}

void StatusBar::ShowBalance(std::int32_t amount) {
    balance_ = amount;
    balanceText_ = world::RupeeText(amount);
    // The balance keeps its left edge and grows to the right, but never past the right edge:
    // a text that would run off the bar is placed again as a resize places it.
    const platform::Font font = widgets::BoldDialogFont();
    if (balanceLeft_ + font.TextWidth(balanceText_) > Width() - 1)
        PlaceBalance();
}

void StatusBar::PlaceBalance() {
    const platform::Font font = widgets::BoldDialogFont();
    balanceLeft_ = Width() - (font.TextWidth(balanceText_) + kBalanceRightGap);
}

void StatusBar::SetText(std::string text) {
    text_ = std::move(text);
    Redraw();
}

Rgb StatusBar::BalanceColor() const {
    return balance_ >= 0 ? widgets::kWhite : kRed;
}

bool StatusBar::OnBalance(int x) const {
    return x > Width() - kBalanceGroove && x < Width();
}

platform::Rect StatusBar::NewsArea() const {
    const int left = kDateGroove + 12;
    return {left, kLabelTop, Width() - kBalanceGroove - 4 - left, kHeight - 2 * kLabelTop - 2};
}

void StatusBar::OnResize() {
    if (Height() != kHeight) {
        Resize(Width(), kHeight);
        return;
    }
    PlaceBalance();
    Redraw();
}

void StatusBar::DrawMiddleText(platform::Surface& s, const platform::Font& font) const {
    // A text longer than its field (a ticker line naming a file) is cut off before the balance.
    const int fieldWidth = Width() - kBalanceGroove - 1 - kTextGap - kTextLeft;
    if (font.TextWidth(ShownText()) <= fieldWidth || fieldWidth <= 0) {
        DrawShadowText(s, font, kTextLeft, kLabelTop, ShownText(), widgets::kWhite);
        return;
    }
    platform::Surface field(fieldWidth, Height() - 2);
    field.Copy(s, {kTextLeft, 1, fieldWidth, Height() - 2}, 0, 0);
    DrawShadowText(field, font, 0, kLabelTop - 1, ShownText(), widgets::kWhite);
    s.Copy(field, kTextLeft, 1);
}

void StatusBar::Redraw() {
    platform::Surface& s = Canvas();
    const int w = Width(), h = Height();
    s.Clear(kBarBack);
    s.Line(w - 1, 0, w - 1, h, kBarLight);
    s.Line(kDateGroove, 0, kDateGroove, h, kBarLight);
    s.Line(kDateGroove + 1, 0, kDateGroove + 1, h, kBarDark);
    s.Line(w - kBalanceGroove, 0, w - kBalanceGroove, h, kBarLight);
    s.Line(w - kBalanceGroove - 1, 0, w - kBalanceGroove - 1, h, kBarDark);
    s.Line(0, 0, w, 0, kBarLight);
    s.Line(0, h - 1, w, h - 1, kBarDark);
    const platform::Font font = widgets::BoldDialogFont();
    DrawShadowText(s, font, kDateLeft, kLabelTop, dateText_, widgets::kWhite);
    DrawMiddleText(s, font);
    DrawShadowText(s, font, balanceLeft_, kLabelTop, balanceText_, BalanceColor());
    Invalidate();
}

}  // namespace ui
