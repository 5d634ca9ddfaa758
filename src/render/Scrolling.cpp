// Arrow keys, drag-scroll steps and hover tracking.
#include "render/Scrolling.h"

#include <algorithm>

#include "platform/Types.h"
#include "render/Rounding.h"

namespace render {

// Moves the view's origin for arrow keys and drag scrolling, and tracks the hovered tile, by
// editing the ViewStateRecord and calling the ViewHost. KeyDown and ScrollStep both change the
// origin first, then have the host clamp it, then render. HoverTick leaves the origin alone and
// asks for a frame while SelectionDrawn is false.
int DragStep(int offset) {
    // An offset of 50 gives 2.5 and so 2, 10 gives 0.5 and so no movement, and 400 gives 20,
    // limited to 10.
    long step = RoundHalfEven(static_cast<double>(offset) / kDragDivisor);
    return static_cast<int>(std::clamp<long>(step, -kDragMaxSpeed, kDragMaxSpeed));
}

std::string ScrollCursorName(int dx, int dy) {
    if (dx == 0 && dy == 0) {
        return "SCROLL";
    }
    std::string name = "SCROLL_";
    if (dy < 0) {
        name += 'N';
    } else if (dy > 0) {
        name += 'S';
    }
    if (dx < 0) {
        name += 'W';
    } else if (dx > 0) {
        name += 'E';
    }
    return name;
}

void KeyDown(world::ViewStateRecord& view, int key, ViewHost& host) {
    if (host.DragScrolling()) {
        return;
    }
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
    host.ValidateMovement();
    host.Render();
}

void ScrollStep(world::ViewStateRecord& view, ViewHost& host) {
    const int dx = DragStep(view.PointerX - view.AnchorX);
    const int dy = DragStep(view.PointerY - view.AnchorY);
    view.OriginX = view.LastOriginX + dx;
    view.OriginY = view.LastOriginY + dy;
    // The cursor shows the pull, decided before the view is clamped at the map's edges.
    host.ApplyCursor(ScrollCursorName(dx, dy));
    host.ValidateMovement();
    host.Render();
    host.DrawSpot(view.AnchorX, view.AnchorY);
    // Storing the origin after the clamp keeps a pull against the map's edge from adding up over
    // the steps.
    view.LastOriginX = view.OriginX;
    view.LastOriginY = view.OriginY;
}

void HoverTick(world::ViewStateRecord& view, ViewHost& host) {
    if (!view.ToolActive) {
        return;
    }
    const world::TileOrigin16 tile =
        host.PickTile(view.OriginX + view.PointerX, view.OriginY + view.PointerY);
    if (tile.X != view.HoveredX) {
        view.HoveredX = tile.X;
        // The flag is only cleared here, so a change noticed during a drag scroll is not lost when
        // no frame is rendered.
        view.SelectionDrawn = false;
    }
    if (tile.Y != view.HoveredY) {
        view.HoveredY = tile.Y;
        view.SelectionDrawn = false;
    }
    if (!view.SelectionDrawn && !host.DragScrolling()) {
        host.Render();
    }
}

}  // namespace render
