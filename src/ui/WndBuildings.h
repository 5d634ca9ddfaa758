// WndBuildings: the building catalogue window (the list, the preview and the picked values).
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

namespace render {
class Textures;
}  // namespace render

namespace ui {

class WndBuildings : public ToolWindow {
public:
    // The preview box and its colours.
    static constexpr platform::Rect kPreviewBox{6, 24, 199, 109};
    static constexpr platform::Rgb kPreviewBack{60, 88, 48};
    static constexpr platform::Rgb kPreviewOutline{152, 176, 108};
    static constexpr platform::Rect kListBox{210, 24, 115, 184};

    // The sprites are looked up in textures (which must outlive the window); the catalogue file
    // is "\data\buildings.ini" below gameDir.
    WndBuildings(platform::Panel& host, platform::EventLoop& loop, const render::Textures& textures,
                 std::filesystem::path gameDir = {},
                 const ToolWindowStyle& style = tool_windows::kBuildings);

    // Fills the list once and picks House1 without raising ItemClicked; later calls do nothing.
    void LoadBuildingsData();
    // The same with the catalogue below gameDir (ignored once loaded).
    void LoadBuildingsData(const std::filesystem::path& gameDir);
    bool Loaded() const { return catalogue_.Loaded(); }

    // Picks the list entry as a click on it does: selects it, reads its values, redraws the
    // preview and the value lines and, while the window is shown, raises ItemClicked.
    void Pick(int index);

    // The entry picked last; empty or 0 before any pick.
    const std::string& BuildingName() const { return catalogue_.BuildingName(); }
    std::string BuildingType() const { return catalogue_.BuildingType(); }
    std::int32_t Cost() const { return catalogue_.Cost(); }
    std::int32_t ClearCost() const { return catalogue_.ClearCost(); }
    std::int32_t TaxPayments() const { return catalogue_.TaxPayments(); }
    std::int16_t PhaseDays() const { return catalogue_.PhaseDays(); }
    std::int16_t Phases() const { return catalogue_.Phases(); }
    const std::string& AllowSelection() const { return catalogue_.AllowSelection(); }
    std::vector<std::string> Textures() const { return catalogue_.Textures(); }

    // The key of the list's selected entry ("House1"); empty when nothing is selected.
    std::string SelectedKey() const;
    int SelectedIndex() const { return buildingList_.SelectedIndex(); }

    // The four value lines as shown; empty until the first pick.
    std::string NameLine() const { return catalogue_.NameLine(); }
    std::string CostLine() const { return catalogue_.CostLine(); }
    std::string TaxLine() const { return catalogue_.TaxLine(); }
    std::string DaysLine() const { return catalogue_.DaysLine(); }
    // What the preview box says instead of a picture when the picked entry can't be built.
    const std::string& PreviewNote() const { return previewNote_; }

    // The catalogue itself, for the construction rules (lives as long as the window).
    const data::Catalogue& Entries() const { return catalogue_; }

    widgets::ListView& List() { return buildingList_; }
    const platform::Panel& Preview() const { return preview_; }

    // Raised after a pick while the window is shown.
    std::function<void()> ItemClicked;

protected:
    void BeforeShow() override;
    void PaintContent(platform::Surface& s) override;

private:
    void DrawPreview();

    const render::Textures& textures_;
    std::filesystem::path gameDir_;
    data::Catalogue catalogue_;
    std::string previewNote_;
    platform::Panel preview_;
    widgets::ListView buildingList_;
};

}  // namespace ui
