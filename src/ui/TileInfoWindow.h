// SPDX-License-Identifier: GPL-3.0-or-later
// TileInfoWindow: the cell information window, three shadowed lines about one tile.
#pragma once

#include <cstdint>
#include <functional>

#include "rules/CellInfo.h"
#include "ui/ToolWindow.h"
#include "world/Date.h"
#include "world/GameState.h"

namespace ui {

class TileInfoWindow : public ToolWindow {
public:
    // Tops and widths of the three lines; each starts at the window's left edge.
    static constexpr int kNameTop = 24, kNameWidth = 208;
    static constexpr int kCostTop = 42, kCostWidth = 205;
    static constexpr int kDaysTop = 60, kDaysWidth = 209;

    // Reads the world and the current game date (both must outlive the window).
    TileInfoWindow(platform::Panel& host, platform::EventLoop& loop, const world::GameState& state,
                   std::function<world::Date()> currentDate,
                   const ToolWindowStyle& style = tool_windows::kInfo);

    // Fills the three lines for the tile with origin (X, Y); does not show the window.
    void SetCoordinates(std::int32_t X, std::int32_t Y);

    // The lines as shown.
    const rules::CellInfo& Lines() const { return info_; }
    const std::string& NameText() const { return info_.Name.Text; }
    world::RgbColor NameColor() const { return info_.Name.Color; }
    const std::string& CostText() const { return info_.CostToClear.Text; }
    const std::string& ThirdText() const { return info_.Days.Text; }
    bool ThirdVisible() const { return info_.Days.Visible; }

protected:
    void PaintContent(platform::Surface& s) override;

private:
    const world::GameState& state_;
    std::function<world::Date()> currentDate_;
    rules::CellInfo info_ = rules::InitialCellInfo();
};

}  // namespace ui
