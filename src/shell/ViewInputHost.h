// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the map view's input controller sees it.
#pragma once

#include "input/MapViewInput.h"
#include "shell/MainWindow.h"

namespace shell {

// Stands between the map view's input controller and the main window, so that the controller needs
// only the input::MapViewHost interface. Simple requests go straight on to the window; the others
// are worked out from its tools, mask and windows. It keeps no state of its own beyond the
// reference, so the window must outlive it.
class MainWindow::ViewInputHost final : public input::MapViewHost {
public:
    explicit ViewInputHost(MainWindow& main) : main_(main) {}

    void Render() override { main_.Render(); }
    void DrawSpot(int x, int y) override { main_.DrawSpot(x, y); }
    void ApplyCursor(const std::string& name) override { main_.ApplyCursor(name); }
    void ApplyToolCursor() override;
    world::TileOrigin16 PickTile(int x, int y) override;
    // Drag scrolling has no flag: it is on exactly while the scroll timer is enabled.
    bool DragScrolling() const override { return main_.scrollTimer_.Enabled(); }
    void SetDragScrolling(bool on) override { main_.scrollTimer_.SetEnabled(on); }
    void CentreClick(int x, int y) override { main_.CentreClick(x, y); }
    void ShowTileInfo(world::Tile tile) override;
    void ActionDone(const rules::ActionResult& result) override { main_.ActionDone(result); }
    void ClickNoted(world::Tile tile) override;

private:
    MainWindow& main_;
};

}  // namespace shell
