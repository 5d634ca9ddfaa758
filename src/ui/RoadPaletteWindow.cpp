// SPDX-License-Identifier: GPL-3.0-or-later
// RoadPaletteWindow: setting up the road buttons from the objects file and their radio behaviour.
#include "ui/RoadPaletteWindow.h"

#include <utility>

#include "data/GamePath.h"
#include "platform/Resources.h"

namespace ui {

namespace {

// Fills a row of buttons with the road shapes read from the objects file and keeps them working as
// a radio group. The constructor only creates the buttons and wires their clicks; no button
// carries a shape until LoadRoadData has run. From then on a click ends in ButtonClicked, which
// sets the button states and writes the shape's name to the world's SelectedRoad. Both methods
// keep the pressed button, its tag and SelectedRoad in step.
std::filesystem::path ObjectsFile(const std::filesystem::path& gameDir) {
    return data::ResolveGamePath(gameDir, "\\data\\objects.ini");
}

// The icon at the image list's size: a larger or smaller one is scaled to 16 x 16.
std::optional<platform::Surface> ListImage(std::optional<platform::Surface> icon) {
    // A missing icon and an invalid one count the same, so the caller has a single case to handle.
    if (!icon || !icon->Valid()) {
        return std::nullopt;
    }
    if (icon->Width() == RoadPaletteWindow::kIconSize &&
        icon->Height() == RoadPaletteWindow::kIconSize) {
        return icon;
    }
    platform::Surface scaled(RoadPaletteWindow::kIconSize, RoadPaletteWindow::kIconSize);
    // The whole icon fills the square, so one of 32 x 16 loses its proportions instead of being
    // cropped.
    scaled.Stretch(*icon, {0, 0, icon->Width(), icon->Height()},
                   {0, 0, RoadPaletteWindow::kIconSize, RoadPaletteWindow::kIconSize});
    return scaled;
}

}  // namespace

std::string RoadShapeText(std::string_view shape) {
    struct Known {
        std::string_view shape, text;
    };
    static constexpr Known kKnown[] = {
        {"ROAD_1", "Straight road, north-west to south-east"},
        {"ROAD_2", "Straight road, south-west to north-east"},
        {"ROAD_CENTER", "Crossing"},
        {"ROAD_HOOK_NE", "Curve, north-east"},
        {"ROAD_HOOK_NW", "Curve, north-west"},
        {"ROAD_HOOK_SE", "Curve, south-east"},
        {"ROAD_HOOK_SW", "Curve, south-west"},
        {"ROAD_ROUND_BOTTOM", "Dead end, bottom"},
        {"ROAD_ROUND_LEFT", "Dead end, left"},
        {"ROAD_ROUND_RIGHT", "Dead end, right"},
        {"ROAD_ROUND_UP", "Dead end, top"},
    };
    // The match is exact, case included.
    for (const Known& k : kKnown) {
        if (k.shape == shape) {
            return std::string(k.text);
        }
    }
    return std::string(shape);
}

// objects_ is built from the member gameDir_ because the parameter has been moved from by then.
// This relies on gameDir_ being declared before objects_ in the class.
RoadPaletteWindow::RoadPaletteWindow(platform::Panel& host, platform::EventLoop& loop,
                                     world::GameState& state, std::filesystem::path gameDir,
                                     IconLoader icons, const ToolWindowStyle& style)
    : ToolWindow(host, loop, style),
      state_(state),
      gameDir_(std::move(gameDir)),
      icons_(icons ? std::move(icons) : IconLoader(platform::LoadIconResource)),
      objects_(ObjectsFile(gameDir_)) {
    for (int i = 0; i < kButtonCount; ++i) {
        auto& button = roadButtons_[static_cast<std::size_t>(i)];
        button = std::make_unique<LineButton>(
            *this, Loop(),
            platform::Rect{1 + kButtonPitch * i, kButtonTop, kButtonSize, kButtonSize});
        // The handler is tied to the button's index, not to a shape, so it stays right when a
        // later load changes the tags.
        button->onPressed = [this, i] { ButtonClicked(i); };
    }
    PaintFrame();
}

void RoadPaletteWindow::LoadRoadData(const std::filesystem::path& gameDir) {
    gameDir_ = gameDir;
    // Assigned in place: a reference handed out by Objects() stays valid and sees the new file's
    // data.
    objects_ = data::RoadObjects(ObjectsFile(gameDir_));
    LoadRoadData();
}

void RoadPaletteWindow::LoadRoadData() {
    const std::vector<std::string> shapes = objects_.LoadRoadData();  // at most kButtonCount
    shapeCount_ = static_cast<int>(shapes.size());
    // Runs over all the buttons, not just the shapes found, so that a shorter list leaves no old
    // tag or picture behind.
    for (int i = 0; i < kButtonCount; ++i) {
        LineButton& button = Button(i);
        tags_[static_cast<std::size_t>(i)].clear();
        // A second load starts again from plain buttons.
        const LineButtonProps defaults;
        button.SetCheckButton(false);
        button.SetSelected(false);
        button.SetStyle(defaults.Style);
        button.SetPicture(nullptr);
        button.SetCaption(defaults.Caption);
        button.SetToolTip({});
        button.SetColorDark(defaults.ColorDark);
        button.SetColorNormal(defaults.ColorNormal);
        button.SetColorLight(defaults.ColorLight);
        // A spare button keeps its empty tag and stays a plain button, which is how ButtonClicked
        // tells it from a road.
        if (i >= shapeCount_) {
            continue;
        }
        const std::string& name = shapes[static_cast<std::size_t>(i)];
        tags_[static_cast<std::size_t>(i)] = name;
        const std::optional<platform::Surface> icon = ListImage(icons_("W_" + name));
        button.SetPicture(icon ? &*icon : nullptr);
        button.SetColorDark(kColorDark);
        button.SetColorNormal(kColorNormal);
        button.SetColorLight(kColorLight);
        if (icon) {
            button.SetStyle(1);
            button.SetToolTip(RoadShapeText(name));
        } else {
            // The shape still works; the button says that its picture is missing.
            button.SetCaption("?");
            button.SetToolTip("No icon for the road " + name);
        }
        // Makes the button a member of the radio group that ButtonClicked handles.
        button.SetCheckButton(true);
    }
    Button(0).SetSelected(true);
    // When the file gives no shapes, Tag(0) is empty and so SelectedRoad is emptied too.
    state_.SelectedRoad = Tag(0);
}

// Works from the state after the click. With road 2 pressed, a click on road 5 arrives with 5
// selected: the loop releases 2 and SelectedRoad becomes Tag(5). A second click on 5 arrives with
// 5 released, and it is pressed again.
void RoadPaletteWindow::ButtonClicked(int index) {
    LineButton& clicked = Button(index);
    // A check button has toggled itself already: a click on the pressed road released it.
    if (!clicked.Selected()) {
        clicked.SetSelected(true);
        // The pressed road again: the host may take up the road tool (a spare button, which
        // only latches, says nothing).
        if (clicked.CheckButton() && onPressedRoadPicked) {
            onPressedRoadPicked();
        }
        return;
    }
    if (clicked.CheckButton()) {
        for (int i = 0; i < kButtonCount; ++i) {
            if (i != index && Button(i).CheckButton()) {
                Button(i).SetSelected(false);
            }
        }
        // Set before onRoadPicked is raised, so that its handler already reads the new shape.
        state_.SelectedRoad = Tag(index);
    }
    if (onRoadPicked) {
        onRoadPicked();
    }
}

}  // namespace ui
