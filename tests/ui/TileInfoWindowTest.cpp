// SPDX-License-Identifier: GPL-3.0-or-later
// The cell information window: lines, colours and the third line's visibility.
#include <gtest/gtest.h>

#include <memory>

#include "ui/TileInfoWindow.h"
#include "ui/UiFixture.h"
#include "world/GameState.h"

using namespace ui_test;
using ui::TileInfoWindow;

namespace {

// Tests drive the window through a game state, a date and a price that they change by hand. The
// window gets the date and the price as functions that capture this, so assigning today or
// blastPrice changes what it reads the next time it asks. Members are built in declaration order,
// so wnd stays last, after the members its constructor and those functions refer to.
struct TileInfoWindowTest : ui_test::UiFixture {
    world::GameState state;
    world::Date today{2004, 6, 1};
    std::int32_t blastPrice = 250;
    TileInfoWindow wnd{window.Root(), loop, state, [this] { return today; },
                       [this] { return blastPrice; }};

    // Places an object on the tile (X, Y).
    world::Building& Place(std::int32_t X, std::int32_t Y, const std::string& type,
                           const std::string& name) {
        auto b = std::make_shared<world::Building>();
        b->Key = state.PropCount.NextKey("b");
        b->Name = name;
        b->BuildingType = type;
        b->X = static_cast<float>(X);
        b->Y = static_cast<float>(Y);
        // The two tables must agree on the key: the tile leads to the key, and the key to the
        // building. The table also has to share ownership, because tests go on writing through the
        // returned reference after this local pointer is gone.
        state.Buildings.Add(b->Key, b);
        state.Tiles.Add(b->X, b->Y, b->Key);
        return *b;
    }
};

}  // namespace

TEST_F(TileInfoWindowTest, StartsWithItsPlaceholderTexts) {
    EXPECT_EQ(wnd.Bounds(), (platform::Rect{6, 372, 211, 84}));
    EXPECT_EQ(wnd.NameText(), "Name");
    EXPECT_EQ(wnd.CostText(), "Cost To Clear");
    EXPECT_EQ(wnd.ThirdText(), "Days Left: 0");
    // This is the line's own flag, which is on even while the window itself is hidden.
    EXPECT_TRUE(wnd.ThirdVisible());
    EXPECT_FALSE(wnd.Visible());
}

TEST_F(TileInfoWindowTest, FillsTheLinesWithoutShowing) {
    world::Building& house = Place(64, 32, "House", "Cottage");
    house.CostToClear = 1500;
    // Two of the three phases are still to come, so the table expects (3 - 1) * 5 = 10 days,
    // counted from StartDate.
    house.PhaseDays = 5;
    house.MaxPhases = 3;
    house.CurPhase = 1;
    house.StartDate = today;
    world::Building& office = Place(128, 64, "Office", "Bank");
    office.TaxPayment = 1500;
    // A building whose CurPhase has reached MaxPhases is finished, so its third line gives the tax
    // instead of the days. No CostToClear is set here, and its row expects 250, the same figure as
    // blastPrice.
    office.MaxPhases = office.PhaseDays = 1;
    office.CurPhase = 1;
    // The tile is occupied, but no building is registered under this key, so it reads neither as
    // grass nor as a building.
    state.Tiles.Add(192, 96, "e7");  // a running explosion

    struct Case {
        std::int32_t x, y;
        const char *name, *cost, *third;
        world::RgbColor colour;
    };
    const Case cases[] = {
        {0, 0, "Grass", "Cost To Clear: Rs. 250", "", rules::kGrassColor},
        {64, 32, "Cottage", "Cost To Clear: Rs. 1,500", "Days Left: 10", rules::kHouseColor},
        {128, 64, "Bank", "Cost To Clear: Rs. 250", "Monthly Tax Income: Rs. 1,500",
         rules::kOfficeColor},
        {192, 96, "Bare Land", "Cost To Clear: Rs. 250", "", rules::kBareLandColor},
        // After one without a third line, the third line shows again.
        {64, 32, "Cottage", "Cost To Clear: Rs. 1,500", "Days Left: 10", rules::kHouseColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wnd.SetCoordinates(c.x, c.y);
        EXPECT_EQ(wnd.NameText(), c.name);
        EXPECT_EQ(wnd.NameColor(), c.colour);
        EXPECT_EQ(wnd.CostText(), c.cost);
        EXPECT_EQ(wnd.ThirdText(), c.third);
        // The conversion to std::string makes this compare text; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(wnd.ThirdVisible(), std::string(c.third) != "");
        EXPECT_FALSE(wnd.Visible());
    }
    // Four of the ten days have passed, which leaves 6.
    today = today.AddDays(4);
    wnd.SetCoordinates(64, 32);
    EXPECT_EQ(wnd.ThirdText(), "Days Left: 6");
    wnd.ShowWindow();
    EXPECT_TRUE(wnd.Visible());
}

TEST_F(TileInfoWindowTest, ThirdLineIsDrawnOnlyWhenVisible) {
    // Counts pure white pixels in the 13 rows from kDaysTop. Columns 2 to 199 stay clear of the
    // window's side edges, so only the line's text can add to the count.
    auto third = [this] {
        const platform::Surface shot = Snapshot(wnd);
        int lit = 0;
        for (int y = TileInfoWindow::kDaysTop; y < TileInfoWindow::kDaysTop + 13; ++y) {
            for (int x = 2; x < 200; ++x) {
                lit += shot.GetPixel(x, y) == platform::Rgb{255, 255, 255} ? 1 : 0;
            }
        }
        return lit;
    };
    wnd.ShowWindow();
    wnd.SetCoordinates(0, 0);
    EXPECT_EQ(third(), 0);
    world::Building& park = Place(64, 32, "Park", "Rose Garden");
    // One phase of one is a finished building, which has a third line. The test asks only for more
    // than ten white pixels, so it doesn't depend on the exact wording or glyphs.
    park.MaxPhases = 1;
    park.CurPhase = 1;
    wnd.SetCoordinates(64, 32);
    EXPECT_GT(third(), 10);
}

// While it shows, the window follows its tile: the days count down, the tax and payback lines
// come on completion (the window grows by a line), the cleared tile reads as grass.
TEST_F(TileInfoWindowTest, RefreshFollowsTheTileAndRedrawsOnlyOnAChange) {
    world::Building& house = Place(64, 32, "House", "Cottage");
    house.Cost = 5000;
    // The payback time is the cost over the monthly tax: 5000 / 500 = 10 months.
    house.TaxPayment = 500;
    house.CostToClear = 500;
    // (3 - 1) * 3 = 6 days are left at the start, and 5 a day later.
    house.PhaseDays = 3;
    house.MaxPhases = 3;
    house.CurPhase = 1;
    house.StartDate = today;
    wnd.SetCoordinates(64, 32);
    wnd.ShowWindow();
    EXPECT_EQ(wnd.ThirdText(), "Days Left: 6");
    EXPECT_FALSE(wnd.Refresh());  // nothing changed

    today = today.AddDays(1);
    EXPECT_TRUE(wnd.Refresh());
    EXPECT_EQ(wnd.ThirdText(), "Days Left: 5");
    EXPECT_EQ(wnd.Height(), 84);

    today = today.AddDays(5);
    // No simulation runs here, so the test completes the house itself by raising CurPhase to
    // MaxPhases.
    house.CurPhase = 3;
    house.LastTaxPaid = today;
    EXPECT_TRUE(wnd.Refresh());
    EXPECT_EQ(wnd.ThirdText(), "Monthly Tax Income: Rs. 500");
    EXPECT_TRUE(wnd.PaybackVisible());
    EXPECT_EQ(wnd.PaybackText(), "Pays Back In: 10 Months");
    EXPECT_EQ(wnd.Height(), 84 + TileInfoWindow::kLinePitch);

    blastPrice = 999;  // read with the click, not on every refresh
    // Only the tile entry goes; the house stays in state.Buildings. Reading "Grass" afterwards
    // shows that Refresh looks the tile up again instead of holding on to the building it found
    // earlier.
    state.Tiles.Remove(world::CellKey(64, 32));
    EXPECT_TRUE(wnd.Refresh());
    EXPECT_EQ(wnd.NameText(), "Grass");
    EXPECT_EQ(wnd.CostText(), "Cost To Clear: Rs. 250");
    EXPECT_FALSE(wnd.ThirdVisible());
    EXPECT_FALSE(wnd.PaybackVisible());
    EXPECT_EQ(wnd.Height(), 84);
}

TEST_F(TileInfoWindowTest, GrownNearTheViewsBottomItMovesUpToStayInside) {
    wnd.SetMapView({0, 26, 640, 454});
    world::Building& office = Place(128, 64, "Office", "Bank");
    office.Cost = 1000;
    office.TaxPayment = 100;
    office.MaxPhases = office.PhaseDays = 1;
    office.CurPhase = 1;
    // The top is at 396, so with 84 rows the window ends exactly on the view's bottom at 480. The
    // payback line makes it taller by kLinePitch, and it has to rise by that same amount.
    wnd.Move(6, 26 + 454 - 84);
    wnd.SetCoordinates(128, 64);
    EXPECT_EQ(wnd.Bounds(), (platform::Rect{6, 26 + 454 - 84 - TileInfoWindow::kLinePitch, 211,
                                            84 + TileInfoWindow::kLinePitch}));
}
