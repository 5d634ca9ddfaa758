// SPDX-License-Identifier: GPL-3.0-or-later
// TileInfoWindow: the cell information window, shadowed lines about one tile that follow the
// world while the window shows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "rules/CellInfo.h"
#include "ui/ToolWindow.h"
#include "world/Date.h"
#include "world/GameState.h"
#include "world/Geometry.h"

namespace ui {

class TileInfoWindow : public ToolWindow {
public:
    // Tops and widths of the three lines; each starts at the window's left edge.
    static constexpr int kNameTop = 24, kNameWidth = 208;
    static constexpr int kCostTop = 42, kCostWidth = 205;
    static constexpr int kDaysTop = 60, kDaysWidth = 209;
    // The payback line of a complete building, for which the window grows by one line.
    static constexpr int kPaybackTop = 78, kPaybackWidth = 209;
    static constexpr int kLinePitch = kPaybackTop - kDaysTop;

    // Reads the world, the current game date and the blasting price of bare land (all must
    // outlive the window; without a blasting price it counts as 0).
    TileInfoWindow(platform::Panel& host, platform::EventLoop& loop, const world::GameState& state,
                   std::function<world::Date()> currentDate,
                   std::function<std::int32_t()> blastPrice = {},
                   const ToolWindowStyle& style = tool_windows::kInfo);

    // Fills the lines for the tile with origin (X, Y) and reads the blasting price afresh; does
    // not show the window.
    void SetCoordinates(std::int32_t X, std::int32_t Y);
    // Describes the tile of the last SetCoordinates again as the world now stands (with the
    // blasting price read then), and redraws only when a line changed. True when one did.
    bool Refresh();

    // The lines as shown.
    const rules::CellInfo& Lines() const { return info_; }
    const std::string& NameText() const { return info_.Name.Text; }
    world::RgbColor NameColor() const { return info_.Name.Color; }
    const std::string& CostText() const { return info_.CostToClear.Text; }
    const std::string& ThirdText() const { return info_.Days.Text; }
    bool ThirdVisible() const { return info_.Days.Visible; }
    const std::string& PaybackText() const { return info_.Payback.Text; }
    bool PaybackVisible() const { return info_.Payback.Visible; }

protected:
    void BeforeShow() override;
    void PaintContent(platform::Surface& s) override;

private:
    // Shows the lines: the window is one line taller while the payback line shows, and stays
    // within the map view.
    void Show(rules::CellInfo info);

    const world::GameState& state_;
    std::function<world::Date()> currentDate_;
    std::function<std::int32_t()> blastPrice_;
    int baseHeight_;
    std::optional<world::Tile> tile_;  // the tile described last
    std::int32_t tileBlastPrice_ = 0;
    rules::CellInfo info_ = rules::InitialCellInfo();
};

}  // namespace ui
