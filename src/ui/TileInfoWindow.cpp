// SPDX-License-Identifier: GPL-3.0-or-later
// TileInfoWindow: filling the lines from the world and drawing them.
#include "ui/TileInfoWindow.h"

#include <utility>

#include "ui/ShadowText.h"
#include "ui/widgets/ClassicLook.h"

namespace ui {

namespace {

platform::Rgb ToRgb(world::RgbColor c) {
    return {c.R, c.G, c.B};
}

}  // namespace

TileInfoWindow::TileInfoWindow(platform::Panel& host, platform::EventLoop& loop,
                               const world::GameState& state,
                               std::function<world::Date()> currentDate,
                               const ToolWindowStyle& style)
    : ToolWindow(host, loop, style), state_(state), currentDate_(std::move(currentDate)) {
    PaintFrame();
}

void TileInfoWindow::SetCoordinates(std::int32_t X, std::int32_t Y) {
    info_ = rules::DescribeCell(state_, X, Y, currentDate_ ? currentDate_() : world::Date());
    PaintFrame();
}

void TileInfoWindow::PaintContent(platform::Surface& s) {
    const platform::Font font = widgets::BoldDialogFont();
    DrawShadowTextCentred(s, font, 0, kNameTop, kNameWidth, info_.Name.Text,
                          ToRgb(info_.Name.Color));
    DrawShadowTextCentred(s, font, 0, kCostTop, kCostWidth, info_.CostToClear.Text,
                          ToRgb(info_.CostToClear.Color));
    if (info_.Days.Visible) {
        DrawShadowTextCentred(s, font, 0, kDaysTop, kDaysWidth, info_.Days.Text,
                              ToRgb(info_.Days.Color));
    }
}

}  // namespace ui
