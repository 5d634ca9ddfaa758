// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer, wheel and key input on the map view, drag-scroll steps and hover tracking.
#include "input/MapViewInput.h"

#include "input/DragScroll.h"
#include "rules/Rules.h"

namespace input {

// Turns pointer, button, wheel and key events into moves of the view and actions on tiles, all
// through the shared ViewState. PointerMoved only stores the position; HoverTick later makes the
// hovered tile of it, and a click acts on that stored tile. A right press sets the anchor and
// starts the host's drag scroll, ScrollStep then moves the view by the pointer's pull, and the
// release ends it.
MapViewInput::MapViewInput(world::GameState& state, rules::Rules& rules, MapViewHost& host)
    : state_(state), rules_(rules), host_(host) {}

world::Tile MapViewInput::HoveredTile() const {
    return {state_.ViewState.HoveredX, state_.ViewState.HoveredY};
}

void MapViewInput::ClampView() {
    world::ValidateMovement(state_.ViewState, world::kMapViewWidth, world::kMapViewHeight,
                            world::kMapWidth, world::kMapHeight);
}

void MapViewInput::PointerMoved(int x, int y) {
    state_.ViewState.PointerX = x;
    state_.ViewState.PointerY = y;
}

void MapViewInput::ButtonDown(platform::MouseButton button, int x, int y) {
    if (!enabled_) {
        return;
    }
    host_.ClickNoted(HoveredTile());
    if (button == platform::MouseButton::Left) {
        ApplyTool(state_.ViewState.Tool, x, y);
    } else if (button == platform::MouseButton::Right) {
        BeginDragScroll(x, y);
    }
}

// The click's own x and y matter only for centring the view; the other tools use the tile the last
// HoverTick found.
void MapViewInput::ApplyTool(std::int32_t tool, int x, int y) {
    const world::Tile tile = HoveredTile();
    switch (tool) {
        case world::kToolNone:
            host_.CentreClick(x, y);
            break;
        case world::kToolConstruct: {
            const auto& picked = state_.PickedBuilding;
            // The pointer is null when no building is picked, otherwise it points into the game
            // state itself.
            host_.ActionDone(rules_.Construct(tile, picked ? &*picked : nullptr));
            break;
        }
        case world::kToolRoad:
            host_.ActionDone(rules_.LayRoad(tile, state_.SelectedRoad));
            break;
        case world::kToolBlast:
            host_.ActionDone(rules_.Blast(tile));
            break;
        case world::kToolInfo:
            host_.ShowTileInfo(tile);
            break;
        default:
            break;
    }
}

void MapViewInput::ButtonUp(platform::MouseButton button) {
    if (enabled_ && button == platform::MouseButton::Right) {
        EndDragScroll();
    }
}

void MapViewInput::BeginDragScroll(int x, int y) {
    auto& view = state_.ViewState;
    host_.ApplyCursor("SCROLL");
    view.AnchorX = x;
    view.AnchorY = y;
    // ScrollStep adds its pull to the last origin, so this must be set before the drag scroll
    // starts or the view would jump to where an earlier drag ended.
    view.LastOriginX = view.OriginX;
    view.LastOriginY = view.OriginY;
    host_.SetDragScrolling(true);
}

void MapViewInput::EndDragScroll() {
    host_.SetDragScrolling(false);
    host_.ApplyToolCursor();
    // Composes a frame without the spot that ScrollStep drew at the anchor.
    host_.Render();
}

void MapViewInput::Wheel(int dx, int dy, bool shift) {
    // Like the arrow keys: nothing while the map is busy or a drag scroll moves the view.
    if (!enabled_ || host_.DragScrolling()) {
        return;
    }
    auto& view = state_.ViewState;
    // A turn away from the player moves the view up (with Shift: left).
    if (shift) {
        // One notch with dy = 1 takes 10 pixels off the origin.
        view.OriginX -= WheelPixels(dy);
    } else {
        view.OriginY -= WheelPixels(dy);
    }
    view.OriginX += WheelPixels(dx);
    ClampView();
    host_.Render();
}

void MapViewInput::KeyDown(int key) {
    // ScrollStep sets the origin anew from its own last one, so a key's step would be lost at the
    // next tick.
    if (host_.DragScrolling()) {
        return;
    }
    auto& view = state_.ViewState;
    switch (key) {
        case platform::keys::Left:
            view.OriginX -= kArrowStep;
            break;
        case platform::keys::Right:
            view.OriginX += kArrowStep;
            break;
        case platform::keys::Up:
            view.OriginY -= kArrowStep;
            break;
        case platform::keys::Down:
            view.OriginY += kArrowStep;
            break;
        default:
            break;
    }
    ClampView();
    host_.Render();
}

void MapViewInput::ScrollStep() {
    auto& view = state_.ViewState;
    // With the anchor at 100 and the pointer at 160 the offset is 60, which moves the view 3
    // pixels a step.
    const int dx = DragStep(DragOffset(view.PointerX, view.AnchorX));
    const int dy = DragStep(DragOffset(view.PointerY, view.AnchorY));
    view.OriginX = view.LastOriginX + dx;
    view.OriginY = view.LastOriginY + dy;
    // The cursor shows the pull, decided before the view is clamped at the map's edges.
    host_.ApplyCursor(ScrollCursorName(dx, dy));
    ClampView();
    host_.Render();
    // Drawn after Render, which would otherwise compose the frame over it.
    host_.DrawSpot(view.AnchorX, view.AnchorY);
    // Keeps the clamped origin. Otherwise a pull against the map's edge would pile up, and the
    // view would stick there for a while after the pull turned round.
    view.LastOriginX = view.OriginX;
    view.LastOriginY = view.OriginY;
}

MapViewInput::HoverSeen MapViewInput::Seen() const {
    const auto& v = state_.ViewState;
    return {v.OriginX, v.OriginY, v.PointerX, v.PointerY, v.HoveredX, v.HoveredY};
}

void MapViewInput::HoverTick() {
    auto& view = state_.ViewState;
    if (view.ToolActive) {
        // The origin plus the pointer's place in the view gives the map pixel.
        const world::TileOrigin16 tile =
            host_.PickTile(view.OriginX + view.PointerX, view.OriginY + view.PointerY);
        if (tile.X != view.HoveredX) {
            view.HoveredX = tile.X;
            // Clearing the flag is what makes the test below compose a frame.
            view.SelectionDrawn = false;
        }
        if (tile.Y != view.HoveredY) {
            view.HoveredY = tile.Y;
            view.SelectionDrawn = false;
        }
        if (!view.SelectionDrawn && !host_.DragScrolling()) {
            host_.Render();
        }
    }
    // Taken after the hovered tile is updated, so that this tick's own change does not count as
    // news in HoverMayChange.
    hoverSeen_ = Seen();
}

bool MapViewInput::HoverMayChange() const {
    if (!state_.ViewState.ToolActive) {
        return false;
    }
    // Before the first tick hoverSeen_ is empty and differs from any snapshot, so that tick is not
    // skipped.
    return !state_.ViewState.SelectionDrawn || hoverSeen_ != Seen();
}

}  // namespace input
