// SPDX-License-Identifier: GPL-3.0-or-later
// MapOverviewWindow: the "Map" tool window, the whole map small with its objects and the view's
// rectangle.
#pragma once

#include <functional>

#include "ui/ToolWindow.h"
#include "world/GameState.h"
#include "world/Objects.h"

namespace ui {

namespace tool_windows {
inline const ToolWindowStyle kMap{
    "Map", {132, 132, 132}, {168, 168, 168}, {100, 100, 100}, 168, 102, 6, 31, false};
}  // namespace tool_windows

// What an object is on the overview; each kind has its colour.
enum class MapKind { UnderConstruction, House, Office, Park, Road, Explosion, Other };
MapKind KindOf(const world::Building& object);
platform::Rgb KindColour(MapKind kind);

class MapOverviewWindow : public ToolWindow {
public:
    // One overview pixel stands for kScale x kScale map pixels.
    static constexpr int kScale = 8;
    // The map's picture inside the window.
    static constexpr platform::Rect kPicture{4, 18, 1280 / kScale, 640 / kScale};
    static constexpr platform::Rgb kGrass{52, 104, 40};
    static constexpr platform::Rgb kViewFrame{255, 255, 255};

    MapOverviewWindow(platform::Panel& host, platform::EventLoop& loop,
                      const world::GameState& state, int viewWidth, int viewHeight,
                      const ToolWindowStyle& style = tool_windows::kMap);

    // Draws the map again from the world (the host calls it whenever it composes a frame).
    void Refresh();

    // A left press or drag on the picture asks to centre the view on this map point.
    std::function<void(int mapX, int mapY)> onCentreOn;

    void OnMouseDown(platform::MouseButton b, int x, int y) override;
    void OnMouseMove(platform::ButtonMask held, int x, int y) override;
    void OnMouseUp(platform::MouseButton b, int x, int y) override;

protected:
    void PaintContent(platform::Surface& s) override;

private:
    void Centre(int x, int y);

    const world::GameState& state_;
    int viewWidth_, viewHeight_;
    bool tracking_ = false;  // the left button went down on the picture
};

}  // namespace ui
