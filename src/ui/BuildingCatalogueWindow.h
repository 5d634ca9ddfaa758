// SPDX-License-Identifier: GPL-3.0-or-later
// BuildingCatalogueWindow: the building catalogue window (the list, and the preview and values of
// the entry that the world holds as picked).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/Catalogue.h"
#include "platform/Panel.h"
#include "ui/ToolWindow.h"
#include "ui/widgets/ListView.h"
#include "world/GameState.h"

namespace render {
class Textures;
}  // namespace render

namespace ui {

class BuildingCatalogueWindow : public ToolWindow {
public:
    // The preview box and its colours.
    static constexpr platform::Rect kPreviewBox{6, 24, 199, 109};
    static constexpr platform::Rgb kPreviewBack{60, 88, 48};
    static constexpr platform::Rgb kPreviewOutline{152, 176, 108};
    static constexpr platform::Rect kListBox{210, 24, 115, 184};

    // The sprites are looked up in textures; a pick goes into the world's PickedBuilding (both
    // must outlive the window). The catalogue file is "\data\buildings.ini" below gameDir.
    BuildingCatalogueWindow(platform::Panel& host, platform::EventLoop& loop,
                            const render::Textures& textures, world::GameState& state,
                            std::filesystem::path gameDir = {},
                            const ToolWindowStyle& style = tool_windows::kBuildings);

    // Fills the list once and picks House1 without raising onItemPicked; later calls do nothing.
    void LoadBuildingsData();
    // The same with the catalogue below gameDir (ignored once loaded).
    void LoadBuildingsData(const std::filesystem::path& gameDir);
    bool Loaded() const { return catalogue_.Loaded(); }

    // Picks the list entry as a click on it does: selects it, reads all its values into the
    // world's PickedBuilding, redraws the preview and the value lines and, while the window is
    // shown, raises onItemPicked.
    void Pick(int index);

    // The picked entry as the world holds it; empty or 0 while nothing is picked.
    const world::CatalogueEntry* Picked() const {
        return state_.PickedBuilding ? &*state_.PickedBuilding : nullptr;
    }
    std::string BuildingName() const { return Picked() ? Picked()->BuildingName : ""; }
    std::string BuildingType() const { return Picked() ? Picked()->BuildingType : ""; }
    std::int32_t Cost() const { return Picked() ? Picked()->Cost : 0; }
    std::int32_t ClearCost() const { return Picked() ? Picked()->ClearCost : 0; }
    std::int32_t TaxPayments() const { return Picked() ? Picked()->TaxPayments : 0; }
    std::int16_t PhaseDays() const { return Picked() ? data::PhaseDays(*Picked()) : 0; }
    std::int16_t Phases() const { return Picked() ? data::Phases(*Picked()) : 0; }
    std::string AllowSelection() const { return Picked() ? Picked()->AllowSelection : ""; }
    std::vector<std::string> Textures() const {
        return Picked() ? Picked()->Textures : std::vector<std::string>{};
    }

    // The key of the list's selected entry ("House1"); empty when nothing is selected.
    std::string SelectedKey() const;
    int SelectedIndex() const { return buildingList_.SelectedIndex(); }

    // The four value lines as shown; empty until the first pick.
    std::string NameLine() const { return BuildingName(); }
    std::string CostLine() const { return data::CostLine(Picked()); }
    std::string TaxLine() const { return data::TaxLine(Picked()); }
    std::string DaysLine() const { return data::DaysLine(Picked()); }
    // What the preview box says instead of a picture when the picked entry can't be built.
    const std::string& PreviewNote() const { return previewNote_; }

    // The catalogue's list and file (lives as long as the window).
    const data::Catalogue& Entries() const { return catalogue_; }

    widgets::ListView& List() { return buildingList_; }
    const platform::Panel& Preview() const { return preview_; }

    // Raised after a pick while the window is shown.
    std::function<void()> onItemPicked;

protected:
    void BeforeShow() override;
    void PaintContent(platform::Surface& s) override;

private:
    void DrawPreview();

    const render::Textures& textures_;
    world::GameState& state_;
    std::filesystem::path gameDir_;
    data::Catalogue catalogue_;
    std::string previewNote_;
    platform::Panel preview_;
    widgets::ListView buildingList_;
};

}  // namespace ui
