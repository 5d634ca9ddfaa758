// ADAPTER: the stand-in status bar's clock and drawing.
#include "shell/adapters/StatusBar.h"

#include "rules/Money.h"

namespace shell::adapter {

// Runs the day clock and draws the date on the left and the balance on the right. A tick of the
// 1000 ms timer moves the date one day on, repaints and then tells DateChanged, if it is set. The
// setters store their value and repaint but do not raise DateChanged.
StatusBar::StatusBar(platform::Panel& parent, platform::EventLoop& loop)
    : platform::Panel(parent),
      font_(platform::FontFace::Sans, 8.25f, true),
      tmrDate_(loop, 1000, [this] {
          // Moved on before the callback, so a handler that asks for CurrentDate gets the new day:
          // 31 December 2004 has become 1 January 2005.
          date_ = date_.AddDays(1);
          Paint();
          if (DateChanged) {
              DateChanged(date_);
          }
      }) {
    SetBackground({132, 132, 132});
    Paint();
}

void StatusBar::SetCurrentDate(world::Date d) {
    date_ = d;
    Paint();
}

void StatusBar::SetBalance(std::int32_t amount) {
    balance_ = amount;
    Paint();
}

std::string StatusBar::BalanceText() const {
    return rules::RupeeText(balance_);
}

void StatusBar::Paint() {
    auto& c = Canvas();
    if (!c.Valid()) {
        return;
    }
    c.Clear(Background());
    c.Line(0, 0, Width(), 0, {168, 168, 168});
    c.Line(0, Height() - 1, Width(), Height() - 1, {100, 100, 100});
    const std::string date = DateText();
    const std::string money = BalanceText();
    // Black first and white one pixel higher, which leaves a shadow under the text.
    c.DrawText(font_, 10, 3, date, {0, 0, 0});
    c.DrawText(font_, 10, 2, date, {255, 255, 255});
    const int x = Width() - font_.TextWidth(money) - 14;
    c.DrawText(font_, x, 3, money, {0, 0, 0});
    c.DrawText(font_, x, 2, money,
               balance_ < 0 ? platform::Rgb{255, 0, 0} : platform::Rgb{255, 255, 255});
    Invalidate();
}

}  // namespace shell::adapter
