// SPDX-License-Identifier: GPL-3.0-or-later
// TileInfoWindow: filling the lines from the world and drawing them.
#include "ui/TileInfoWindow.h"

#include <algorithm>
#include <utility>

#include "ui/ShadowText.h"
#include "ui/widgets/ClassicLook.h"

namespace ui {

namespace {

// Keeps a description of one map tile and paints it as centred, shadowed lines. SetCoordinates
// picks the tile and its blasting price; Refresh describes the same tile again. Both hand a new
// description to Show, which stores it, fits the window's height and repaints. PaintContent draws
// from the stored lines alone and does not ask the world.
platform::Rgb ToRgb(world::RgbColor c) {
    return {c.R, c.G, c.B};
}

}  // namespace

TileInfoWindow::TileInfoWindow(platform::Panel& host, platform::EventLoop& loop,
                               const world::GameState& state,
                               std::function<world::Date()> currentDate,
                               std::function<std::int32_t()> blastPrice,
                               const ToolWindowStyle& style)
    : ToolWindow(host, loop, style),
      state_(state),
      currentDate_(std::move(currentDate)),
      blastPrice_(std::move(blastPrice)),
      baseHeight_(style.height) {
    // Painted here because a virtual call made while the base class is constructed does not reach
    // this class's PaintContent.
    PaintFrame();
}

void TileInfoWindow::SetCoordinates(std::int32_t X, std::int32_t Y) {
    tile_ = world::Tile{X, Y};
    tileBlastPrice_ = blastPrice_ ? blastPrice_() : 0;
    Show(rules::DescribeCell(state_, X, Y, currentDate_ ? currentDate_() : world::Date(),
                             tileBlastPrice_));
}

bool TileInfoWindow::Refresh() {
    if (!tile_) {
        return false;
    }
    rules::CellInfo info = rules::DescribeCell(
        state_, tile_->X, tile_->Y, currentDate_ ? currentDate_() : world::Date(), tileBlastPrice_);
    if (info == info_) {
        return false;
    }
    Show(std::move(info));
    return true;
}

void TileInfoWindow::BeforeShow() {
    // The world may have changed since the tile was last described. The result is not needed, as
    // ShowSequence paints the frame next anyway.
    Refresh();
}

void TileInfoWindow::Show(rules::CellInfo info) {
    info_ = std::move(info);
    // Counted from the base height, not the current one, so repeated calls do not add up: the
    // payback line adds 78 - 60 = 18 pixels once.
    const int height = baseHeight_ + (info_.Payback.Visible ? kLinePitch : 0);
    if (height != Height()) {
        SetOwnHeight(height);
        // Grown near the view's bottom edge, the window moves up to stay within the view.
        const platform::Rect view = MapView();
        // With a view from 0 to 400, a window at 350 that is now 90 high overflows by 40 and moves
        // up to 310.
        const int overflow = Y() + height - (view.y + view.h);
        if (overflow > 0) {
            // A window taller than the view is held at the view's top, which keeps its title bar
            // in reach.
            Move(X(), std::max(view.y, Y() - overflow));
        }
    }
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
    // This line lies in the extra height that Show adds under the same condition.
    if (info_.Payback.Visible) {
        DrawShadowTextCentred(s, font, 0, kPaybackTop, kPaybackWidth, info_.Payback.Text,
                              ToRgb(info_.Payback.Color));
    }
}

}  // namespace ui
