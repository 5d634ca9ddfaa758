// ADAPTER: stand-in status bar (date, balance and the day clock) until the StatusBar of the
// controls branch is merged; replace the uses, then delete this file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "world/Date.h"

namespace shell::adapter {

class StatusBar : public platform::Panel {
public:
    StatusBar(platform::Panel& parent, platform::EventLoop& loop);

    world::Date CurrentDate() const { return date_; }
    void SetCurrentDate(world::Date d);
    std::int32_t Balance() const { return balance_; }
    void SetBalance(std::int32_t amount);
    bool Enabled() const { return tmrDate_.Enabled(); }
    void SetEnabled(bool on) { tmrDate_.SetEnabled(on); }
    std::string DateText() const { return date_.ToLongText(); }
    std::string BalanceText() const;

    std::function<void(world::Date)> DateChanged;

private:
    void Paint();
    world::Date date_{2004, 12, 31};
    std::int32_t balance_ = 0;
    platform::Font font_;
    platform::Timer tmrDate_;
};

}  // namespace shell::adapter
