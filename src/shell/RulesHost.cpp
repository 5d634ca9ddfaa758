// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of a game day: the status bar stays in front, the frame statistics of
// the day just ended go to the debug text.
#include "shell/RulesHost.h"

namespace shell {

void MainWindow::RulesHost::DayPassed() {
    // The date and balance stay readable even under a tool window dragged onto the strip.
    main_.statusBar_.BringToFront();
    if (main_.modalBlock_) {
        main_.blocker_.BringToFront();
    }
    auto& composer = main_.composer_;
    main_.Status("",
                 render::FrameStatisticsText(composer ? composer->Stats() : render::FrameStats{}));
    if (composer) {
        composer->Stats().FrameCount = 0;
        composer->Stats().RenderSeconds = 0;
    }
}

}  // namespace shell
