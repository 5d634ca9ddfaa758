// SPDX-License-Identifier: GPL-3.0-or-later
// The map view's input: the pointer, its buttons and wheel, the arrow keys, drag-scrolling and
// the hovered tile. It alone turns the pointer's place into the tile an action applies to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Types.h"
#include "rules/ActionResult.h"
#include "world/GameState.h"
#include "world/Geometry.h"
#include "world/PickTile.h"

namespace rules {
class Rules;
}  // namespace rules

namespace input {

// What the controller asks of the window that shows the map.
class MapViewHost {
public:
    virtual ~MapViewHost() = default;

    virtual void Render() = 0;  // composes a frame into the back buffer
    virtual void DrawSpot(int x, int y) = 0;
    virtual void ApplyCursor(const std::string& name) = 0;
    // The cursor of the tool whose toolbar button is pressed (the plain one without).
    virtual void ApplyToolCursor() = 0;
    virtual world::TileOrigin16 PickTile(int x, int y) = 0;  // map pixel to tile origin
    virtual bool DragScrolling() const = 0;                  // the drag-scroll timer runs
    virtual void SetDragScrolling(bool on) = 0;
    // A left click without a tool at view point (x, y): the view is centred there.
    virtual void CentreClick(int x, int y) = 0;
    virtual void ShowTileInfo(world::Tile tile) = 0;  // the information tool's click
    // An action on the town was tried: its result is shown and the town marked as changed.
    virtual void ActionDone(const rules::ActionResult& result) = 0;
    virtual void ClickNoted(world::Tile tile) = 0;  // the debug text names the clicked tile
};

class MapViewInput {
public:
    // All three live as long as the controller.
    MapViewInput(world::GameState& state, rules::Rules& rules, MapViewHost& host);

    // While a LOAD or SAVE is under way the view takes no pointer input.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    void PointerMoved(int x, int y);
    void ButtonDown(platform::MouseButton button, int x, int y);
    void ButtonUp(platform::MouseButton button);
    // Up and down (with Shift left and right) by the arrow keys' step a notch.
    void Wheel(int dx, int dy, bool shift);
    // Arrow keys move the view by 10 pixels; every key not ignored clamps the view and composes
    // a frame. Ignored during a drag scroll.
    void KeyDown(int key);

    // One tick of the drag-scroll timer.
    void ScrollStep();
    // One tick of the hover tracker: follows the tile under the pointer while a tool is active
    // and composes a frame when the hovered tile changed (unless a drag scroll composes anyway).
    void HoverTick();
    // Whether a hover tick could change the hovered tile or compose a frame: a tool is selected
    // and its highlight is not drawn, or the view, the pointer or the hovered tile moved since
    // the last tick.
    bool HoverMayChange() const;

    world::Tile HoveredTile() const;

private:
    void ApplyTool(std::int32_t tool, int x, int y);
    void BeginDragScroll(int x, int y);
    void EndDragScroll();
    void ClampView();

    world::GameState& state_;
    rules::Rules& rules_;
    MapViewHost& host_;
    bool enabled_ = true;
    // What the last hover tick left: view origin, pointer and hovered tile.
    struct HoverSeen {
        std::int32_t originX, originY, pointerX, pointerY, tileX, tileY;
        bool operator==(const HoverSeen&) const = default;
    };
    HoverSeen Seen() const;
    std::optional<HoverSeen> hoverSeen_;
};

}  // namespace input
