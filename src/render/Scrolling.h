// Scrolling by arrow keys and by right-button drag, and hover tracking of the tile under the
// pointer. Window-free: the main window supplies what these steps need through ViewHost.
#pragma once

#include <string>

#include "world/PickTile.h"
#include "world/ViewState.h"

namespace render {

// What the scroll and hover steps ask of the main window.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    virtual void ValidateMovement() = 0;  // clamps OriginX, OriginY
    virtual void Render() = 0;            // composes a frame into the back buffer
    virtual void DrawSpot(int x, int y) = 0;
    virtual bool DragScrolling() const = 0;  // the scroll timer is running
    virtual void ApplyCursor(const std::string& name) = 0;
    virtual world::TileOrigin16 PickTile(int x, int y) = 0;  // map pixel to tile origin
};

inline constexpr int kArrowStep = 10;     // pixels per arrow key press
inline constexpr int kDragDivisor = 20;   // pixels of pull per pixel of speed
inline constexpr int kDragMaxSpeed = 10;  // pixels per step, each axis
// Drag-scroll steps a second. The step sizes above were made for a timer that fires as fast as
// the system timer allows on the desktop they were tuned on: 64 times a second. A timer that
// really fires every millisecond would scroll some ten times too fast.
inline constexpr int kDragStepsPerSecond = 64;

// Pixels the view moves per drag-scroll step for a pointer offset from the anchor:
// offset / 20 rounded half to even, limited to -10..10.
int DragStep(int offset);

// "SCROLL" when the view is not pulled, else "SCROLL_" + the vertical letter (N/S), then the
// horizontal one (W/E), as in "SCROLL_NW".
std::string ScrollCursorName(int dx, int dy);

// Key down on the main window: arrow keys move the view by 10 pixels; every key that is not
// ignored clamps the view and composes a frame. Ignored during a drag scroll.
void KeyDown(world::ViewStateRecord& view, int key, ViewHost& host);

// One tick of the drag-scroll timer.
void ScrollStep(world::ViewStateRecord& view, ViewHost& host);

// One tick of the hover tracker: follows the tile under the pointer while a tool is active and
// composes a frame when the hovered tile changed (unless a drag scroll composes anyway).
void HoverTick(world::ViewStateRecord& view, ViewHost& host);

}  // namespace render
