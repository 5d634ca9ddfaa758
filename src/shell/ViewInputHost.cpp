// SPDX-License-Identifier: GPL-3.0-or-later
// What the map view's input asks of the main window: cursors, picking, the information window
// and the debug text's last click.
#include "shell/ViewInputHost.h"

#include "world/PickTile.h"

namespace shell {

void MainWindow::ViewInputHost::ApplyToolCursor() {
    const char* cursor = "";
    for (const ToolBinding& tool : main_.tools_) {
        if (main_.toolbar_.ButtonSelected(tool.button)) {
            cursor = tool.cursor;
            break;
        }
    }
    main_.ApplyCursor(cursor);
}

world::TileOrigin16 MainWindow::ViewInputHost::PickTile(int x, int y) {
    return world::PickTile(x, y, main_.mask_);
}

void MainWindow::ViewInputHost::ShowTileInfo(world::Tile tile) {
    main_.infoWindow_.SetCoordinates(tile.X, tile.Y);
    main_.infoWindow_.ShowWindow();
}

void MainWindow::ViewInputHost::ClickNoted(world::Tile tile) {
    main_.Status("CX: " + std::to_string(tile.X) + "  CY: " + std::to_string(tile.Y), "");
}

}  // namespace shell
