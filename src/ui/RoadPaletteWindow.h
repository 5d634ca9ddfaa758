// SPDX-License-Identifier: GPL-3.0-or-later
// RoadPaletteWindow: the road palette, eleven picture buttons of which exactly one road is pressed.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/RoadObjects.h"
#include "platform/Surface.h"
#include "ui/LineButton.h"
#include "ui/ToolWindow.h"
#include "world/GameState.h"

namespace ui {

// The tooltip of a road button: its shape in words ("Crossing"), or for a shape this game does
// not know the name itself.
std::string RoadShapeText(std::string_view shape);

class RoadPaletteWindow : public ToolWindow {
public:
    static constexpr int kButtonCount = data::RoadObjects::kMaxShapes;
    static constexpr int kButtonTop = 16;
    static constexpr int kButtonSize = 22;
    static constexpr int kButtonPitch = 23;  // left of button i: 1 + 23 * i
    static constexpr int kIconSize = 16;
    static constexpr platform::Rgb kColorNormal{104, 124, 76};
    static constexpr platform::Rgb kColorLight{152, 176, 108};
    static constexpr platform::Rgb kColorDark{60, 88, 48};

    // Finds the 16 x 16 icon of a resource name ("W_ROAD_1"); nothing when there is none.
    using IconLoader = std::function<std::optional<platform::Surface>(std::string_view)>;

    // The shape picked goes into the world's SelectedRoad (the world must outlive the window).
    // The objects file is "\data\objects.ini" below gameDir. Icons come from the program's
    // resources unless another loader is given.
    RoadPaletteWindow(platform::Panel& host, platform::EventLoop& loop, world::GameState& state,
                      std::filesystem::path gameDir = {}, IconLoader icons = {},
                      const ToolWindowStyle& style = tool_windows::kRoads);

    // Sets up one button per road shape of the objects file and presses the first, which
    // becomes the world's SelectedRoad.
    void LoadRoadData();
    // The same with the objects file below gameDir.
    void LoadRoadData(const std::filesystem::path& gameDir);

    // The shape the world holds as selected: that of the pressed road button; empty when none is.
    const std::string& SelectedRoad() const { return state_.SelectedRoad; }
    // How many buttons carry a road shape.
    int ShapeCount() const { return shapeCount_; }
    // The shape name a button carries (its Tag); empty for a spare button.
    const std::string& Tag(int index) const { return tags_.at(static_cast<std::size_t>(index)); }
    LineButton& Button(int index) { return *roadButtons_.at(static_cast<std::size_t>(index)); }
    const LineButton& Button(int index) const {
        return *roadButtons_.at(static_cast<std::size_t>(index));
    }

    // The objects file, for road building and blasting (lives as long as the window).
    const data::RoadObjects& Objects() const { return objects_; }

    // Raised when the player presses a road button that was not pressed.
    std::function<void()> onRoadPicked;
    // Raised when the player presses the road button that is pressed already (it stays so).
    std::function<void()> onPressedRoadPicked;

private:
    void ButtonClicked(int index);

    world::GameState& state_;
    std::filesystem::path gameDir_;
    IconLoader icons_;
    data::RoadObjects objects_;
    int shapeCount_ = 0;
    std::array<std::string, kButtonCount> tags_;
    std::array<std::unique_ptr<LineButton>, kButtonCount> roadButtons_;
};

}  // namespace ui
