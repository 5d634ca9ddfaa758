// SPDX-License-Identifier: GPL-3.0-or-later
// The MAP button's overview window and centring the view from it.
#include "shell/MainWindow.h"

namespace shell {

void MainWindow::ShowMap() {
    if (overviewWindow_.Visible()) {
        overviewWindow_.Hide();
    } else {
        overviewWindow_.ShowWindow();
    }
}

void MainWindow::CentreViewOn(int mapX, int mapY) {
    auto& view = state_.ViewState;
    view.OriginX = mapX - kViewWidth / 2;
    view.OriginY = mapY - kViewHeight / 2;
    ValidateMovement();
    Render();
}

}  // namespace shell
