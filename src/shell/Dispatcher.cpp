// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: the toolbar's buttons and tool toggles, picks in the catalogue and
// the road palette, the keys, and the actions on the town that the map view's input starts.
#include "shell/MainWindow.h"
#include "shell/Program.h"
#include "shell/RulesHost.h"

namespace shell {

namespace {

constexpr std::uint32_t kCentrePauseMs = 200;

}  // namespace

void MainWindow::SelectTool(bool selected, const ToolBinding& tool) {
    auto& view = state_.ViewState;
    ApplyCursor(selected ? tool.cursor : "");
    view.Tool = selected ? tool.tool : world::kToolNone;
    view.ToolActive = selected;
    ArmWatchTimer();
    if (!selected && view.SelectionDrawn) {
        Render();  // the highlight goes
    }
    if (!selected) {
        // Whatever tool comes next draws its highlight, even over the same tile.
        view.SelectionDrawn = false;
    }
    if (tool.window != nullptr) {
        if (selected) {
            tool.window->ShowWindow();
        } else {
            tool.window->Hide();
        }
    }
}

void MainWindow::ButtonClicked(const std::string& key, int state) {
    if (const ToolBinding* tool = FindTool(tools_, key)) {
        SelectTool(state == 1, *tool);
    } else if (key == "EXIT") {
        RequestExit();
    } else if (key == "LOAD") {
        RequestLoad();
    } else if (key == "SAVE") {
        SaveMapCommand();
    } else if (key == "MAP") {
        ShowMap();
    } else if (key == "MUSIC") {
        musicWindow_.ShowWindow();
    } else if (key == "DEBUG") {
        debugWindow_.ShowWindow();
    } else if (key == "ABOUT") {
        program_.ShowAbout();
    }
    // Any other key: nothing.
}

void MainWindow::PickTool(const ToolBinding& tool) {
    toolbar_.ButtonClick(tool.button, true);
    ApplyCursor(tool.cursor);
    state_.ViewState.Tool = tool.tool;
    state_.ViewState.ToolActive = true;
    ArmWatchTimer();
}

void MainWindow::ItemClicked() {
    PickTool(*FindTool(tools_, "CONSTRUCT"));
}

void MainWindow::RoadClicked() {
    PickTool(*FindTool(tools_, "ROAD"));
}

void MainWindow::EscapeKey() {
    toolWindows_.HideAll();
    state_.ViewState.ToolActive = false;
    state_.ViewState.Tool = world::kToolNone;
    state_.ViewState.SelectionDrawn = false;
    ApplyCursor("");
    toolbar_.SelectNone();
    if (!scrollTimer_.Enabled()) {
        Render();
    }
}

void MainWindow::KeyDown(int key) {
    if (key == platform::keys::Pause) {
        SetPaused(!state_.Clock.Paused);
    }
    viewInput_.KeyDown(key);
}

void MainWindow::ActionDone(const rules::ActionResult& result) {
    rules::ShowActionResult(result, *rulesHost_);
    if (result.Accepted) {
        mapChanged_ = true;
        TownChanged();
    }
}

void MainWindow::CentreClick(int x, int y) {
    // The spot shows at once; the view moves 200 ms later, input waiting meanwhile.
    DrawSpot(x, y);
    PresentNow();
    BeginTimedAction();
    centreStep_.Start(kCentrePauseMs, [this, x, y] {
        const auto& v = state_.ViewState;
        CentreViewOn(v.OriginX + x, v.OriginY + y);
        EndTimedAction();
    });
}

}  // namespace shell
