// SPDX-License-Identifier: GPL-3.0-or-later
// MapOverviewWindow: drawing the overview from the world and centring the view from a press on it.
#include "ui/MapOverviewWindow.h"

#include <algorithm>
#include <string>

namespace ui {

namespace {

// A tile's diamond at one eighth: its 8 x 4 cell with the corners left out.
void DrawTile(platform::Surface& s, int x, int y, platform::Rgb colour) {
    // The picture spans x 4 to 164 and y 18 to 98, ends excluded. For a tile at x = 160 the middle
    // row would cover 160 to 168, so it is cut to 4 pixels, and the top row, 162 to 166, to 2.
    const platform::Rect& pic = MapOverviewWindow::kPicture;
    const platform::Rect rows[] = {{x + 2, y, 4, 1}, {x, y + 1, 8, 2}, {x + 2, y + 3, 4, 1}};
    for (const platform::Rect& r : rows) {
        // Clipped to the picture: the cut tiles of the map's edges stay inside it.
        const int left = std::max(r.x, pic.x), top = std::max(r.y, pic.y);
        const int right = std::min(r.x + r.w, pic.x + pic.w);
        const int bottom = std::min(r.y + r.h, pic.y + pic.h);
        // A row wholly outside the picture comes out with right <= left or bottom <= top and is
        // skipped, so Fill gets no zero or negative size.
        if (right > left && bottom > top) {
            s.Fill({left, top, right - left, bottom - top}, colour);
        }
    }
}

}  // namespace

MapKind KindOf(const world::Building& object) {
    if (object.BuildingType == world::kRoadType) {
        return MapKind::Road;
    }
    if (object.BuildingType == world::kExplosionType) {
        return MapKind::Explosion;
    }
    // Tested before the type names, so an unfinished house shows as under construction rather than
    // as a house. With MaxPhases 4, a CurPhase of 3.5 still counts as unfinished and 4 does not.
    // Roads and explosions have returned by now, whatever their phases.
    if (object.MaxPhases > 1 && object.CurPhase < static_cast<float>(object.MaxPhases)) {
        return MapKind::UnderConstruction;
    }
    if (object.BuildingType == "House") {
        return MapKind::House;
    }
    if (object.BuildingType == "Office") {
        return MapKind::Office;
    }
    if (object.BuildingType == "Park") {
        return MapKind::Park;
    }
    return MapKind::Other;
}

platform::Rgb KindColour(MapKind kind) {
    switch (kind) {
        case MapKind::UnderConstruction:
            return {240, 160, 32};  // orange, like the scaffolding
        case MapKind::House:
            return {208, 56, 48};
        case MapKind::Office:
            return {72, 136, 232};
        case MapKind::Park:
            return {144, 240, 112};
        case MapKind::Road:
            return {150, 150, 150};
        case MapKind::Explosion:
            return {255, 240, 0};
        case MapKind::Other:
            break;
    }
    return {224, 224, 224};
}

MapOverviewWindow::MapOverviewWindow(platform::Panel& host, platform::EventLoop& loop,
                                     const world::GameState& state, int viewWidth, int viewHeight,
                                     const ToolWindowStyle& style)
    : ToolWindow(host, loop, style), state_(state), viewWidth_(viewWidth), viewHeight_(viewHeight) {
    // Painted from this constructor because a virtual call made while the base is being
    // constructed would not reach this class's PaintContent. state_ is a reference, so the game
    // state must outlive the window.
    PaintFrame();
}

void MapOverviewWindow::Refresh() {
    // Only the picture changes; the frame and the caption stay as painted.
    PaintContent(Canvas());
    Invalidate();
}

void MapOverviewWindow::PaintContent(platform::Surface& s) {
    // The grass wipes the previous objects and view frame. Objects follow in list order, later
    // ones over earlier ones, and the view frame goes last so that nothing covers it.
    s.Fill(kPicture, kGrass);
    for (const auto& entry : state_.Buildings) {
        if (!entry.Value) {
            continue;
        }
        const world::Building& object = *entry.Value;
        // The fraction is dropped before the division: X = 203.7 gives 203 / 8 = 25, so the tile
        // starts at window column 29.
        const int x = kPicture.x + static_cast<int>(object.X) / kScale;
        const int y = kPicture.y + static_cast<int>(object.Y) / kScale;
        DrawTile(s, x, y, KindColour(KindOf(object)));
    }
    const auto& view = state_.ViewState;
    // Rounded up so that a partly covered pixel counts: a view 500 wide gives 63, where plain
    // division would give 62.
    const int w = (viewWidth_ + kScale - 1) / kScale;
    const int h = (viewHeight_ + kScale - 1) / kScale;
    s.RectOutline({kPicture.x + view.OriginX / kScale, kPicture.y + view.OriginY / kScale,
                   std::min(w, kPicture.w), std::min(h, kPicture.h)},
                  kViewFrame);
}

void MapOverviewWindow::Centre(int x, int y) {
    // A drag that leaves the picture keeps to its edge.
    const int px = std::clamp(x - kPicture.x, 0, kPicture.w - 1);
    const int py = std::clamp(y - kPicture.y, 0, kPicture.h - 1);
    if (onCentreOn) {
        // Aims at the middle of the pixel's 8 x 8 map block: px = 10 gives 84. The clamp limits px
        // to 159, so the largest result across is 1276, still inside the 1280 wide map.
        onCentreOn(px * kScale + kScale / 2, py * kScale + kScale / 2);
    }
}

void MapOverviewWindow::OnMouseDown(platform::MouseButton b, int x, int y) {
    ToolWindow::OnMouseDown(b, x, y);
    // Set anew on each press, so pressing another button during a drag ends the tracking.
    tracking_ = b == platform::MouseButton::Left && kPicture.Contains(x, y);
    if (tracking_) {
        Centre(x, y);
    }
}

void MapOverviewWindow::OnMouseMove(platform::ButtonMask held, int x, int y) {
    // The held mask is checked as well, so a leftover tracking_ does not move the view once the
    // left button is up. Moves used for centring are not passed to ToolWindow.
    if (tracking_ && (held & platform::Mask(platform::MouseButton::Left))) {
        Centre(x, y);
        return;
    }
    ToolWindow::OnMouseMove(held, x, y);
}

void MapOverviewWindow::OnMouseUp(platform::MouseButton b, int x, int y) {
    if (b == platform::MouseButton::Left) {
        tracking_ = false;
    }
    ToolWindow::OnMouseUp(b, x, y);
}

}  // namespace ui
