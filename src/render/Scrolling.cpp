// Arrow keys, drag-scroll steps and hover tracking.
#include "render/Scrolling.h"

#include <algorithm>

#include "platform/Types.h"
#include "render/Rounding.h"

namespace render {

int DragStep(int offset) {
    long step = RoundHalfEven(static_cast<double>(offset) / kDragDivisor);
    return static_cast<int>(std::clamp<long>(step, -kDragMaxSpeed, kDragMaxSpeed));
}

int DragOffset(int pointer, int anchor) {
    // Beyond this the step is at its largest anyway.
    constexpr long long kLargest = 4LL * kDragDivisor * kDragMaxSpeed;
    const long long offset = static_cast<long long>(pointer) - anchor;
    return static_cast<int>(std::clamp(offset, -kLargest, kLargest));
}

int WheelPixels(int notches) {
    return std::clamp(notches, -kMaxWheelNotches, kMaxWheelNotches) * kArrowStep;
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
            view.mX -= kArrowStep;
            break;
        case platform::keys::Right:
            view.mX += kArrowStep;
            break;
        case platform::keys::Up:
            view.mY -= kArrowStep;
            break;
        case platform::keys::Down:
            view.mY += kArrowStep;
            break;
        default:
            break;
    }
    host.ValidateMovement();
    host.Render();
}

void ScrollStep(world::ViewStateRecord& view, ViewHost& host) {
    const int dx = DragStep(DragOffset(view.CurX, view.oX));
    const int dy = DragStep(DragOffset(view.CurY, view.oY));
    view.mX = view.lmX + dx;
    view.mY = view.lmY + dy;
    // The cursor shows the pull, decided before the view is clamped at the map's edges.
    host.ApplyCursor(ScrollCursorName(dx, dy));
    host.ValidateMovement();
    host.Render();
    host.DrawSpot(view.oX, view.oY);
    view.lmX = view.mX;
    view.lmY = view.mY;
}

void HoverTick(world::ViewStateRecord& view, ViewHost& host) {
    if (!view.ToolActive) {
        return;
    }
    const world::TileOrigin16 tile = host.PickTile(view.mX + view.CurX, view.mY + view.CurY);
    if (tile.X != view.CX) {
        view.CX = tile.X;
        view.SelectionDrawn = false;
    }
    if (tile.Y != view.CY) {
        view.CY = tile.Y;
        view.SelectionDrawn = false;
    }
    if (!view.SelectionDrawn && !host.DragScrolling()) {
        host.Render();
    }
}

}  // namespace render
