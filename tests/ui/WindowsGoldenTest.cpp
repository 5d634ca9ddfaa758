// SPDX-License-Identifier: GPL-3.0-or-later
// Golden images of the catalogue window with House1 and the information window for a building
// under construction and a complete one.
#include <gtest/gtest.h>

#include <memory>

#include "render/Textures.h"
#include "support/TestFiles.h"
#include "ui/BuildingCatalogueWindow.h"
#include "ui/TestCatalogue.h"
#include "ui/TileInfoWindow.h"
#include "ui/UiFixture.h"
#include "world/GameState.h"

using namespace ui_test;

namespace {

using WindowsGoldenTest = UiFixture;

// These tests fill a game state or a catalogue folder, open the window on the headless main
// window, and compare its snapshot, children included, with a stored picture. The computed state
// or text is asserted first, so a wrong value stops the test before the picture is compared.
TEST_F(WindowsGoldenTest, CatalogueWindowWithHouse1) {
    test_support::TempDir dir;
    dir.Write("data/buildings.ini", kBuildingsIni);
    render::Textures textures;
    textures.Add("HOUSE_FULL", MakeSprite(120, 80, {200, 60, 60}));
    world::GameState state;
    ui::BuildingCatalogueWindow wnd(window.Root(), loop, textures, state, dir.Path());
    // The building data is read from the folder passed to the constructor, so the file has to be
    // written before this call.
    wnd.LoadBuildingsData();
    wnd.ShowWindow();
    ASSERT_FALSE(wnd.FlashShown());
    ExpectGolden(Snapshot(wnd), "catalogue_house1");
}

TEST_F(WindowsGoldenTest, InformationWindowForABuilding) {
    world::GameState state;
    const world::Date today{2004, 6, 1};
    auto house = std::make_shared<world::Building>();
    house->Key = "b1";
    house->Name = "Cottage";
    house->BuildingType = "House";
    house->CostToClear = 1500;
    house->PhaseDays = 5;
    house->MaxPhases = 3;
    house->CurPhase = 1;
    house->StartDate = today.AddDays(-4);
    house->X = 64;
    house->Y = 32;
    state.Buildings.Add(house->Key, house);
    // The tile links the position to the building's key. The window is given only coordinates, so
    // both entries are needed to find the building.
    state.Tiles.Add(64, 32, house->Key);

    // The date comes from a callback with a fixed day, so the texts and the picture do not change
    // with the real date.
    ui::TileInfoWindow wnd(window.Root(), loop, state, [&] { return today; });
    wnd.SetCoordinates(64, 32);
    // Two phases of 5 days remain, 10 days in all, and 4 have passed since the start: 10 - 4 = 6.
    ASSERT_EQ(wnd.ThirdText(), "Days Left: 6");
    wnd.ShowWindow();
    ExpectGolden(Snapshot(wnd), "info_building");
}

// A complete building: the tax line and, one line lower in the grown window, its payback.
TEST_F(WindowsGoldenTest, InformationWindowForACompleteBuilding) {
    world::GameState state;
    const world::Date today{2004, 6, 1};
    auto office = std::make_shared<world::Building>();
    office->Key = "b1";
    office->Name = "Corner Office";
    office->BuildingType = "Office";
    office->Cost = 50000;
    office->CostToClear = 5000;
    office->TaxPayment = 5800;
    office->PhaseDays = 35;
    office->MaxPhases = 3;
    office->CurPhase = 3;
    office->StartDate = today.AddDays(-130);
    // Building took 2 x 35 = 70 of the 130 days, and two tax periods of 30 days make up the other
    // 60. The difference is 0, so the last tax was booked today.
    office->LastTaxPaid = today.AddDays(-(130 - 70 - 60));  // two taxes booked
    office->X = 64;
    office->Y = 32;
    state.Buildings.Add(office->Key, office);
    state.Tiles.Add(64, 32, office->Key);

    ui::TileInfoWindow wnd(window.Root(), loop, state, [&] { return today; });
    wnd.SetCoordinates(64, 32);
    // Two taxes have returned 11600 of the 50000. The remaining 38400 / 5800 is about 6.6, rounded
    // up to 7.
    ASSERT_EQ(wnd.PaybackText(), "Pays Back In: 7 Months");
    wnd.ShowWindow();
    ExpectGolden(Snapshot(wnd), "info_payback");
}

}  // namespace
