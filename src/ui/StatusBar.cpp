// StatusBar: the day step, the shown texts and the drawn grooves.
#include "ui/StatusBar.h"

#include "ui/BarColours.h"
#include "ui/ShadowText.h"
#include "ui/widgets/ClassicLook.h"
#include "world/Money.h"

namespace ui {

using platform::Rgb;

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};

// The coloured copies sit one pixel above their black shadows (at 3).
constexpr int kTextTop = 2;
constexpr int kDateLeft = 10;
constexpr int kTextLeft = 150;
constexpr int kBalanceRightGap = 14;
// The grooves: light, then dark one pixel to the right (after the date) or left (before
// the balance).
constexpr int kDateGroove = 133;
constexpr int kBalanceGroove = 100;  // from the right edge

}  // namespace

StatusBar::StatusBar(platform::Panel& parent, platform::EventLoop& loop, int width)
    : platform::Panel(parent), dateTimer_(loop, kDayMs, [this] { DayStep(); }) {
    SetBackground(kBarBack);
    date_ = world::Date(2004, 12, 31);
    dateText_ = date_.ToLongText();
    balanceText_ = world::RupeeText(balance_);
    SetBounds({0, 0, width, kHeight});
    Redraw();
}

void StatusBar::SetCurrentDate(world::Date date) {
    date_ = date;
    dateText_ = date_.ToLongText();
    Redraw();
}

void StatusBar::SetBalance(std::int32_t amount) {
    balance_ = amount;
    balanceText_ = world::RupeeText(amount);
    // The balance keeps its left edge and grows to the right, but never past the right edge:
    // a text that would run off the bar is placed again as a resize places it.
    const platform::Font font = widgets::BoldDialogFont();
    if (balanceLeft_ + font.TextWidth(balanceText_) > Width() - 1)
        PlaceBalance();
    Redraw();
}

void StatusBar::PlaceBalance() {
    const platform::Font font = widgets::BoldDialogFont();
    balanceLeft_ = Width() - (font.TextWidth(balanceText_) + kBalanceRightGap);
}

void StatusBar::SetText(std::string text) {
    text_ = std::move(text);
    Redraw();
}

void StatusBar::SetEnabled(bool enabled) {
    dateTimer_.SetEnabled(enabled);
}

Rgb StatusBar::BalanceColor() const {
    return balance_ >= 0 ? kWhite : kRed;
}

void StatusBar::DayStep() {
    // A later day could not be saved: the calendar stands still on the last one instead.
    if (date_ >= world::Date::LastStorable()) {
        return;
    }
    SetCurrentDate(date_.AddDays(1));
    if (DateChanged)
        DateChanged(date_);
}

void StatusBar::OnResize() {
    if (Height() != kHeight) {
        Resize(Width(), kHeight);
        return;
    }
    PlaceBalance();
    Redraw();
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
    DrawShadowText(s, font, kDateLeft, kTextTop, dateText_, kWhite);
    DrawShadowText(s, font, kTextLeft, kTextTop, text_, kWhite);
    DrawShadowText(s, font, balanceLeft_, kTextTop, balanceText_, BalanceColor());
    Invalidate();
}

}  // namespace ui
