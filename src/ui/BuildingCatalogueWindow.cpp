// SPDX-License-Identifier: GPL-3.0-or-later
// BuildingCatalogueWindow: filling the list, picking an entry, the preview and the value lines.
#include "ui/BuildingCatalogueWindow.h"

#include <utility>

#include "data/GamePath.h"
#include "render/Textures.h"
#include "ui/ShadowText.h"
#include "ui/widgets/ClassicLook.h"
#include "ui/widgets/TextLayout.h"

namespace ui {

namespace {

// Lists the catalogue's buildings and shows the picked one as a picture or note with four lines of
// text. The first show reads the file, fills the list and picks a start entry; after that a click
// goes through Pick. Both routes store the entry in the world's PickedBuilding, then redraw the
// preview panel and the frame, which read it back from there. The window keeps no copy of the
// entry, so that store has to come before the drawing.
constexpr platform::Rgb kCaptionColour{255, 255, 255};
constexpr platform::Rgb kValueColour{255, 255, 0};
constexpr int kCaptionLeft = 6;
constexpr int kValueLeft = 102;
// Goes index by index with kCaptions and with the values built in PaintContent, so a new line
// needs an entry in all three and a higher loop bound there.
constexpr int kLineTops[] = {143, 161, 180, 197};
constexpr const char* kCaptions[] = {"Building Name:", "Cost:", "Tax Income:", "Days to Build:"};
// Lines of a note in the preview box.
constexpr int kNoteLineHeight = 14;
// Room kept free on each side of a note, inside the outline.
constexpr int kNoteMargin = 4;

std::filesystem::path CatalogueFile(const std::filesystem::path& gameDir) {
    return data::ResolveGamePath(gameDir, "\\data\\buildings.ini");
}

}  // namespace

// Members are built in the order of the header, which puts gameDir_ before catalogue_: the path is
// moved into the member first, and the catalogue path is then made from the member. The entries
// are not loaded here but on the first show or an explicit load, so the frame painted at the end
// has no values from this window's list yet.
BuildingCatalogueWindow::BuildingCatalogueWindow(platform::Panel& host, platform::EventLoop& loop,
                                                 const render::Textures& textures,
                                                 world::GameState& state,
                                                 std::filesystem::path gameDir,
                                                 const ToolWindowStyle& style)
    : ToolWindow(host, loop, style),
      textures_(textures),
      state_(state),
      gameDir_(std::move(gameDir)),
      catalogue_(CatalogueFile(gameDir_)),
      preview_(*this, kPreviewBox),
      buildingList_(*this, kListBox) {
    preview_.SetBackground(kPreviewBack);
    preview_.Clear();
    buildingList_.onItemClick = [this](int index) { Pick(index); };
    buildingList_.onItemDoubleClick = [this](int) {
        // The click before it has already picked the entry.
        if (buildingList_.SelectedIndex() >= 0) {
            // Closes the window on a double click, but leaves it open when no row is selected.
            Hide();
        }
    };
    TrackFocus(buildingList_);
    PaintFrame();
}

// Swaps in a catalogue for another folder, which works just before loading: afterwards the rows
// and their indices belong to the catalogue already read.
void BuildingCatalogueWindow::LoadBuildingsData(const std::filesystem::path& gameDir) {
    if (catalogue_.Loaded()) {
        return;
    }
    gameDir_ = gameDir;
    catalogue_ = data::Catalogue(CatalogueFile(gameDir_));
    LoadBuildingsData();
}

void BuildingCatalogueWindow::LoadBuildingsData() {
    if (catalogue_.Loaded()) {
        return;
    }
    catalogue_.LoadBuildingsData();
    // Should a load leave Loaded() false, the next show comes through here again; clearing first
    // keeps the rows from being added twice.
    buildingList_.Clear();
    for (const world::CatalogueEntry& item : catalogue_.Items()) {
        // Rows are added in the order of Items(), so a row's index is also the entry's index for
        // ReadEntry. Sorting or filtering the list alone would make Pick read the wrong building.
        buildingList_.Add(item.Section, item.BuildingName, item.BuildingType);
    }
    // The start entry (House1) is picked without an event.
    const int start = catalogue_.StartIndex();
    buildingList_.SetSelectedIndex(start);
    state_.PickedBuilding = catalogue_.ReadEntry(start);
    DrawPreview();
    PaintFrame();
}

// An index outside the list, such as -1 or Count(), changes nothing and raises nothing. The
// selection is set here as well, so a call from code leaves the list in the same state as a click.
void BuildingCatalogueWindow::Pick(int index) {
    if (index < 0 || index >= buildingList_.Count()) {
        return;
    }
    buildingList_.SetSelectedIndex(index);
    state_.PickedBuilding = catalogue_.ReadEntry(index);
    DrawPreview();
    PaintFrame();
    // An empty std::function throws when called, hence the test of onItemPicked itself.
    if (Visible() && onItemPicked) {
        onItemPicked();
    }
}

std::string BuildingCatalogueWindow::SelectedKey() const {
    const widgets::ListItem* item = buildingList_.SelectedItem();
    return item != nullptr ? item->key : std::string();
}

void BuildingCatalogueWindow::BeforeShow() {
    LoadBuildingsData();
}

// Ends in one of three ways: the note why the entry can't be placed, its picture, or the bare
// outlined box when no texture is found.
void BuildingCatalogueWindow::DrawPreview() {
    platform::Surface& s = preview_.Canvas();
    const int w = preview_.Width(), h = preview_.Height();
    s.Clear(kPreviewBack);
    s.RectOutline({0, 0, w, h}, kPreviewOutline);
    const world::CatalogueEntry* picked = Picked();
    // Set on each redraw, so the note of an earlier pick does not linger once a buildable entry is
    // picked.
    previewNote_ = picked != nullptr ? data::PlacementProblem(picked) : std::string();
    if (!previewNote_.empty()) {
        // An entry that can't be constructed says why instead of showing its picture.
        const platform::Font font = widgets::BoldDialogFont();
        const std::vector<std::string> lines =
            widgets::WrapText(font, previewNote_, w - 2 * kNoteMargin);
        // Centres the block of lines: two lines in the box of height 109 leave 109 - 28 = 81, so
        // the first starts at 40.
        int y = FloorHalf(h - static_cast<int>(lines.size()) * kNoteLineHeight);
        for (const std::string& line : lines) {
            DrawShadowTextCentred(s, font, 0, y, w, line, kCaptionColour);
            y += kNoteLineHeight;
        }
    } else if (const render::Texture* sprite =
                   textures_.GetTexture(picked != nullptr ? picked->FullView : "")) {
        const platform::Surface& picture = sprite->Picture;
        // Centres the picture; one larger than the box gets a negative offset and so loses its
        // edges evenly. Pure green marks the see-through pixels, which leave the background
        // standing.
        s.CopyTransparent(picture, {0, 0, picture.Width(), picture.Height()},
                          FloorHalf(w - picture.Width()), FloorHalf(h - picture.Height()),
                          platform::kPureGreen);
    }
    preview_.Invalidate();
}

void BuildingCatalogueWindow::PaintContent(platform::Surface& s) {
    const platform::Font font = widgets::BoldDialogFont();
    const std::string values[] = {NameLine(), CostLine(), TaxLine(), DaysLine()};
    for (int i = 0; i < 4; ++i) {
        DrawShadowText(s, font, kCaptionLeft, kLineTops[i], kCaptions[i], kCaptionColour);
        DrawShadowText(s, font, kValueLeft, kLineTops[i], values[i], kValueColour);
    }
}

}  // namespace ui
