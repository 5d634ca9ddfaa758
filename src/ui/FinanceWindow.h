// SPDX-License-Identifier: GPL-3.0-or-later
// FinanceWindow: the "Finances" tool window, the town's accounts of the last months by kind,
// the balance over the kept months as a graph, and the forecast.
#pragma once

#include <cstdint>

#include "rules/Forecast.h"
#include "ui/ToolWindow.h"
#include "world/GameState.h"
#include "world/Ledger.h"

namespace ui {

class FinanceWindow : public ToolWindow {
public:
    // Months the table shows: this one and the twelve before it.
    static constexpr int kTableMonths = 13;
    static constexpr int kTableTop = 20, kRowHeight = 12;
    static constexpr int kGraphLeft = 10, kGraphTop = 220, kGraphWidth = 450, kGraphHeight = 62;
    static constexpr int kForecastTop = 306, kLineHeight = 13;

    // Reads the world, which must outlive the window.
    FinanceWindow(platform::Panel& host, platform::EventLoop& loop, const world::GameState& state,
                  const ToolWindowStyle& style = tool_windows::kFinances);

    // Draws the window again when the world changed since it was last drawn (a day passed,
    // money was booked, a building went up); a hidden window waits until it is shown.
    void Refresh();
    // How often the content was drawn for a change of the world.
    int Paints() const { return paints_; }
    const rules::Forecast& ShownForecast() const { return forecast_; }

protected:
    void BeforeShow() override;
    void PaintContent(platform::Surface& s) override;

private:
    // Takes what the window shows from the world; false when nothing of it changed.
    bool TakeWorld();
    void PaintTable(platform::Surface& s) const;
    void PaintGraph(platform::Surface& s) const;
    void PaintForecast(platform::Surface& s) const;

    const world::GameState& state_;
    // What is drawn.
    world::Ledger accounts_;
    rules::Forecast forecast_;
    world::Date date_;
    std::int64_t balance_ = 0;
    bool drawn_ = false;
    int paints_ = 0;
};

}  // namespace ui
