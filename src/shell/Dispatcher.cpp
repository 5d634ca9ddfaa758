// The main window's dispatcher: toolbar commands and tool toggles, picks in the catalogue and
// the road palette, the Esc key, and the mouse buttons on the map view.
#include <cmath>

#include "shell/MainWindow.h"
#include "shell/MapHost.h"
#include "shell/Program.h"
#include "store/MapCommands.h"
#include "store/MapStore.h"

namespace shell {

namespace {

constexpr int kBeginDragScroll = 1;
constexpr int kEndDragScroll = 2;
constexpr int kCentreView = 3;
constexpr std::uint32_t kCentrePauseMs = 200;

// Whether the map holds an object numbered after `before`: placing, laying and blasting each add
// one; a refused click adds none, and a money label booked meanwhile is no object of the map.
bool ObjectPlacedSince(const world::GameState& state, std::int32_t before) {
    for (std::int32_t n = before + 1; n > before && n <= state.PropCount.Value; ++n) {
        for (const char prefix :
             {world::kBuildingPrefix, world::kRoadPrefix, world::kExplosionPrefix}) {
            if (state.Buildings.Contains(prefix + std::to_string(n))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void MainWindow::SelectTool(bool selected, std::int32_t tool, const char* cursor,
                            ui::ToolWindow* window) {
    auto& view = state_.ViewState;
    ApplyCursor(selected ? cursor : "");
    view.Tool = selected ? tool : world::kToolNone;
    view.ToolActive = selected;
    ArmWatchTimer();
    if (!selected && view.SelectionDrawn) {
        Render();  // the highlight goes
    }
    if (!selected) {
        // Whatever tool comes next draws its highlight, even over the same tile.
        view.SelectionDrawn = false;
    }
    if (window != nullptr) {
        if (selected) {
            window->ShowWindow();
        } else {
            window->Hide();
        }
    }
}

void MainWindow::ButtonClicked(const std::string& key, int state) {
    const bool selected = state == 1;
    if (key == "EXIT") {
        RequestExit();
    } else if (key == "LOAD") {
        RequestLoad();
    } else if (key == "SAVE") {
        SaveMapCommand();
    } else if (key == "MAP") {
        ShowMap();
    } else if (key == "CONSTRUCT") {
        SelectTool(selected, world::kToolConstruct, "BUILD", &catalogueWindow_);
    } else if (key == "ROAD") {
        SelectTool(selected, world::kToolRoad, "ROAD", &roadWindow_);
    } else if (key == "BLAST") {
        SelectTool(selected, world::kToolBlast, "BLAST", nullptr);
    } else if (key == "INFO") {
        SelectTool(selected, world::kToolInfo, "INFO", nullptr);
    } else if (key == "MUSIC") {
        musicWindow_.ShowWindow();
    } else if (key == "DEBUG") {
        debugWindow_.ShowWindow();
    } else if (key == "ABOUT") {
        program_.ShowAbout();
    }
    // Any other key: nothing.
}

void MainWindow::PickTool(const char* button, std::int32_t tool, const char* cursor) {
    toolbar_.ButtonClick(button, true);
    ApplyCursor(cursor);
    state_.ViewState.Tool = tool;
    state_.ViewState.ToolActive = true;
    ArmWatchTimer();
}

void MainWindow::ItemClicked() {
    PickTool("CONSTRUCT", world::kToolConstruct, "BUILD");
}

void MainWindow::RoadClicked() {
    PickTool("ROAD", world::kToolRoad, "ROAD");
}

void MainWindow::EscapeKey() {
    for (platform::Panel* w :
         {static_cast<platform::Panel*>(&catalogueWindow_),
          static_cast<platform::Panel*>(&infoWindow_), static_cast<platform::Panel*>(&debugWindow_),
          static_cast<platform::Panel*>(&musicWindow_),
          static_cast<platform::Panel*>(&messageWindow_),
          static_cast<platform::Panel*>(&roadWindow_),
          static_cast<platform::Panel*>(&overviewWindow_)}) {
        w->SetVisible(false);
    }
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
    if (key == platform::keys::Pause || key == 'P') {
        SetPaused(!state_.Clock.Paused);
    }
    render::KeyDown(state_.ViewState, key, *this);
}

void MainWindow::ViewMouseDown(platform::MouseButton button, int x, int y) {
    if (!viewEnabled_) {
        return;
    }
    const auto& view = state_.ViewState;
    Status("CX: " + std::to_string(view.HoveredX) + "  CY: " + std::to_string(view.HoveredY), "");
    const std::int32_t keysBefore = state_.PropCount.Value;
    if (button == platform::MouseButton::Left) {
        switch (view.Tool) {
            case world::kToolNone:
                MapPointerAction(kCentreView, x, y);
                break;
            case world::kToolConstruct:
                rules_.ConstructBuilding();
                break;
            case world::kToolRoad:
                rules_.BuildRoad();
                break;
            case world::kToolBlast:
                rules_.BlastCell();
                break;
            case world::kToolInfo: {
                infoWindow_.SetCoordinates(view.HoveredX, view.HoveredY);
                infoWindow_.ShowWindow();
                break;
            }
            default:
                break;
        }
    } else if (button == platform::MouseButton::Right) {
        MapPointerAction(kBeginDragScroll, x, y);
    }
    if (ObjectPlacedSince(state_, keysBefore)) {
        mapChanged_ = true;
    }
}

void MainWindow::ViewWheel(int dx, int dy, bool shift) {
    // Like the arrow keys: nothing while the map is busy or a drag scroll moves the view.
    if (!viewEnabled_ || scrollTimer_.Enabled()) {
        return;
    }
    auto& view = state_.ViewState;
    // A turn away from the player moves the view up (with Shift: left).
    if (shift) {
        view.OriginX -= dy * render::kArrowStep;
    } else {
        view.OriginY -= dy * render::kArrowStep;
    }
    view.OriginX += dx * render::kArrowStep;
    ValidateMovement();
    Render();
}

void MainWindow::ViewMouseUp(platform::MouseButton button) {
    if (!viewEnabled_) {
        return;
    }
    if (button == platform::MouseButton::Right) {
        MapPointerAction(kEndDragScroll, 0, 0);
    }
}

void MainWindow::MapPointerAction(int kind, int x, int y) {
    auto& view = state_.ViewState;
    switch (kind) {
        case kBeginDragScroll:
            ApplyCursor("SCROLL");
            view.AnchorX = x;
            view.AnchorY = y;
            view.LastOriginX = view.OriginX;
            view.LastOriginY = view.OriginY;
            scrollTimer_.SetEnabled(true);
            break;
        case kEndDragScroll: {
            scrollTimer_.SetEnabled(false);
            const char* cursor = "";
            if (toolbar_.ButtonSelected("CONSTRUCT")) {
                cursor = "BUILD";
            } else if (toolbar_.ButtonSelected("ROAD")) {
                cursor = "ROAD";
            } else if (toolbar_.ButtonSelected("BLAST")) {
                cursor = "BLAST";
            } else if (toolbar_.ButtonSelected("INFO")) {
                cursor = "INFO";
            }
            ApplyCursor(cursor);
            Render();
            break;
        }
        case kCentreView:
            // The spot shows at once; the view moves 200 ms later, input waiting meanwhile.
            DrawSpot(x, y);
            PresentNow();
            BeginTimedAction();
            centreStep_.Start(kCentrePauseMs, [this, x, y] {
                const auto& v = state_.ViewState;
                CentreViewOn(v.OriginX + x, v.OriginY + y);
                EndTimedAction();
            });
            break;
        default:
            break;
    }
}

}  // namespace shell
