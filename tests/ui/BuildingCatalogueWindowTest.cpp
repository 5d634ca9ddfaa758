// SPDX-License-Identifier: GPL-3.0-or-later
// The building catalogue window: the list, the start pick, ItemClicked, the preview and values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "render/Textures.h"
#include "support/TestFiles.h"
#include "ui/BuildingCatalogueWindow.h"
#include "ui/TestCatalogue.h"
#include "ui/UiFixture.h"

using namespace ui_test;
using platform::Rgb;
using ui::BuildingCatalogueWindow;

namespace {

// Drives the catalogue window as a player would and checks its list, values, text lines and
// preview pixels. Open writes the catalogue text below a temporary folder, builds the window over
// it and normally loads it. Tests then choose an entry directly with Pick or by mouse through the
// row helpers, and clicks counts the events that reach onItemPicked. Sprites are registered in the
// fixture's constructor, before a window can ask for them.
constexpr Rgb kBack{60, 88, 48};
constexpr Rgb kOutline{152, 176, 108};
constexpr Rgb kMarker{255, 0, 0};

struct BuildingCatalogueWindowTest : ui_test::UiFixture {
    test_support::TempDir dir;
    render::Textures textures;
    world::GameState state;
    // Declared after dir, textures and state, so the window is destroyed before the objects it was
    // given.
    std::unique_ptr<BuildingCatalogueWindow> wnd;
    // Open does not reset this, so a test that opens several windows counts the events of them
    // all.
    int clicks = 0;

    // The window over a catalogue file (kBuildingsIni unless given), loaded as at start-up.
    void Open(const std::string& ini = kBuildingsIni, bool load = true) {
        dir.Write("data/buildings.ini", ini);
        wnd = std::make_unique<BuildingCatalogueWindow>(window.Root(), loop, textures, state,
                                                        dir.Path());
        // Connected before loading, so that an event raised by the start pick would be counted.
        wnd->onItemPicked = [this] { ++clicks; };
        if (load) {
            wnd->LoadBuildingsData();
        }
    }

    BuildingCatalogueWindowTest() {
        textures.Add("HOUSE_FULL", MakeSprite(120, 80, {200, 60, 60}));
        textures.Add("PARK_FULL", MakeSprite(40, 30, {60, 200, 60}));
        platform::Surface tower = MakeSprite(250, 150, {90, 90, 200});
        tower.SetPixel(26, 21, kMarker);  // lands on the box's top-left pixel
        textures.Add("TOWER", std::move(tower));
    }

    // Clicks the list row through the main window, as the player does.
    void ClickRow(int index) {
        auto& list = wnd->List();
        const int ih = list.ItemHeight();
        // Aims at the middle of the row, counted from the first row in view: with ih = 16,
        // TopIndex 1 and index 3 the y is 2 + 2 x 16 + 8 = 42. The list is not scrolled, so the
        // row has to be in view already.
        const platform::Point p = At(list, 20, 2 + (index - list.TopIndex()) * ih + ih / 2);
        Click(p.x, p.y);
    }
    void DoubleClickRow(int index) {
        auto& list = wnd->List();
        const int ih = list.ItemHeight();
        const platform::Point p = At(list, 20, 2 + (index - list.TopIndex()) * ih + ih / 2);
        DoubleClick(p.x, p.y);
    }
    // The result is dereferenced unchecked; the tests stay within 0 to 198 across and 0 to 108
    // down.
    Rgb PreviewPixel(int x, int y) const { return *wnd->Preview().Canvas().GetPixel(x, y); }
};

}  // namespace

TEST_F(BuildingCatalogueWindowTest, ListsParksHousesOfficesAndPicksHouse1Silently) {
    Open();
    const auto& list = wnd->List();
    // An assertion, since the loop below reads six items by index.
    ASSERT_EQ(list.Count(), 6);
    const std::vector<std::vector<std::string>> expected = {
        {"Park1", "Rose Garden", "Park"}, {"Park2", "Fountain", "Park"},
        {"House1", "Cottage", "House"},   {"House2", "Terrace", "House"},
        {"House3", "Tower", "House"},     {"Office1", "Bank", "Office"}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list.Item(i).key, expected[i][0]);
        EXPECT_EQ(list.Item(i).text, expected[i][1]);
        EXPECT_EQ(list.Item(i).tag, expected[i][2]);
        EXPECT_FALSE(list.Item(i).icon.has_value());
    }
    // The two parks take rows 0 and 1, so House1 is row 2.
    EXPECT_EQ(wnd->SelectedIndex(), 2);
    EXPECT_EQ(wnd->SelectedKey(), "House1");
    EXPECT_EQ(wnd->BuildingName(), "Cottage");
    EXPECT_EQ(wnd->BuildingType(), "House");
    EXPECT_EQ(wnd->Cost(), 1000);
    EXPECT_EQ(wnd->ClearCost(), 500);
    EXPECT_EQ(wnd->TaxPayments(), 750);
    EXPECT_EQ(wnd->PhaseDays(), 15);
    EXPECT_EQ(wnd->Phases(), 3);
    EXPECT_EQ(wnd->AllowSelection(), "Yes");
    EXPECT_EQ(wnd->Textures(), (std::vector<std::string>{"HOUSE_A", "HOUSE_B", "HOUSE_FULL"}));
    EXPECT_FALSE(wnd->Visible());
    EXPECT_EQ(clicks, 0);

    // A second load adds nothing and picks nothing again.
    wnd->Pick(0);
    // Park1 was picked just before, so a reload that repeated the start pick would show up as
    // House1.
    wnd->LoadBuildingsData();
    wnd->LoadBuildingsData(dir.Path());
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(wnd->SelectedKey(), "Park1");
}

TEST_F(BuildingCatalogueWindowTest, ValueLinesOfEachEntry) {
    Open();
    struct Case {
        int index;
        const char *name, *cost, *tax, *days;
    };
    // The days are PhaseDays x (Phases - 1), as no wait follows the last phase: House1 has 15 x (3
    // - 1) = 30, and a single phase gives 0.
    const Case cases[] = {
        {2, "Cottage", "Rs. 1,000", "Rs. 750/month", "30 days"},
        {3, "Terrace", "Rs. 1,234,567", "Rs. -1,500/month", "20 days"},
        {4, "Tower", "Rs. -5", "Rs. 9,000/month", "0 days"},  // one phase
        {0, "Rose Garden", "Rs. 250", "Rs. -40/month", "0 days"},
        {5, "Bank", "Rs. 50,000", "Rs. 2,500/month", "-4 days"},  // no phases: 4 x (0 - 1)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wnd->Pick(c.index);
        EXPECT_EQ(wnd->NameLine(), c.name);
        EXPECT_EQ(wnd->BuildingName(), c.name);
        EXPECT_EQ(wnd->CostLine(), c.cost);
        EXPECT_EQ(wnd->TaxLine(), c.tax);
        EXPECT_EQ(wnd->DaysLine(), c.days);
    }
}

TEST_F(BuildingCatalogueWindowTest, TexturesFillMissingPhaseKeysWithZero) {
    Open();
    wnd->Pick(3);
    // The list has one entry for each of the three phases; "0" holds the place of the key that is
    // missing.
    EXPECT_EQ(wnd->Textures(), (std::vector<std::string>{"HOUSE_A", "HOUSE_B", "0"}));
    // Every call gives a list of its own.
    auto first = wnd->Textures();
    first.clear();
    EXPECT_EQ(wnd->Textures().size(), 3u);
}

TEST_F(BuildingCatalogueWindowTest, ItemClickedOnlyWhileShownAndDoubleClickHides) {
    Open();
    wnd->Pick(3);  // hidden: values change, no event
    EXPECT_EQ(wnd->BuildingName(), "Terrace");
    EXPECT_EQ(clicks, 0);

    wnd->ShowWindow();
    ASSERT_TRUE(wnd->Visible());
    ClickRow(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(wnd->SelectedKey(), "Park1");
    EXPECT_EQ(wnd->BuildingName(), "Rose Garden");
    EXPECT_EQ(wnd->BuildingType(), "Park");

    DoubleClickRow(4);  // its first click picks, the second press hides
    // A double click raises a single event: one from the click on row 0 and one from this first
    // press make 2.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(wnd->BuildingName(), "Tower");
    EXPECT_FALSE(wnd->Visible());
    // Hidden again: a pick raises nothing.
    wnd->Pick(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(BuildingCatalogueWindowTest, ShowingBeforeStartUpLoadsTheCatalogue) {
    Open(kBuildingsIni, /*load=*/false);
    EXPECT_FALSE(wnd->Loaded());
    EXPECT_EQ(wnd->List().Count(), 0);
    EXPECT_EQ(wnd->NameLine(), "");
    wnd->ShowWindow();
    EXPECT_TRUE(wnd->Loaded());
    EXPECT_EQ(wnd->List().Count(), 6);
    EXPECT_EQ(wnd->SelectedKey(), "House1");
    // The start pick was made while the window was being shown, and still raises no event.
    EXPECT_EQ(clicks, 0);
}

TEST_F(BuildingCatalogueWindowTest, PreviewIsCentredOnTheBoxWithItsOutline) {
    // The Tower with a price it can be built for, so that its large sprite is shown.
    std::string catalogue = kBuildingsIni;
    // 12 is the length of "BuildCost=-5". If the catalogue text no longer held it, find would
    // return npos and replace would throw, so the test could not go on with the old price.
    catalogue.replace(catalogue.find("BuildCost=-5"), 12, "BuildCost=5");
    Open(catalogue);
    const auto& preview = wnd->Preview();
    // The pixel positions below rest on this size: with 199 x 109 the last column is 198 and the
    // last row 108.
    ASSERT_EQ(preview.Bounds(), (platform::Rect{6, 24, 199, 109}));
    // House1's 120 x 80 sprite starts at ((199 - 120) / 2, (109 - 80) / 2) = (39, 14).
    EXPECT_EQ(PreviewPixel(39, 14), kMarker);
    EXPECT_EQ(PreviewPixel(38, 14), kBack);
    EXPECT_EQ(PreviewPixel(40, 14), kBack);  // pure green is left out
    for (auto [x, y] : {std::pair{0, 0}, {198, 0}, {0, 108}, {198, 108}, {100, 0}, {0, 50}}) {
        EXPECT_EQ(PreviewPixel(x, y), kOutline) << x << "," << y;
    }
    EXPECT_EQ(PreviewPixel(1, 1), kBack);

    // A sprite larger than the box is centred and clipped: x = -26, y = -21.
    wnd->Pick(4);
    // The halves are rounded down: (199 - 250) / 2 = -25.5 becomes -26 and (109 - 150) / 2 = -20.5
    // becomes -21. Rounding toward zero would put the marker at (1, 1) instead.
    EXPECT_EQ(PreviewPixel(0, 0), kMarker);

    // A preview sprite that was never loaded leaves the background and the outline.
    wnd->Pick(1);
    EXPECT_EQ(wnd->PreviewNote(), "");
    // Samples every seventh pixel inside the outline; the assertion stops at the first wrong one
    // instead of reporting hundreds.
    for (int y = 1; y < 108; y += 7) {
        for (int x = 1; x < 198; x += 7) {
            ASSERT_EQ(PreviewPixel(x, y), kBack) << x << "," << y;
        }
    }
    EXPECT_EQ(PreviewPixel(198, 108), kOutline);
}

TEST_F(BuildingCatalogueWindowTest, EntryThatCannotBeBuiltSaysSoInThePreview) {
    Open();
    wnd->Pick(5);  // Office1: no phases
    EXPECT_EQ(wnd->PreviewNote(), data::PlacementProblem(wnd->Picked()));
    // Needed beside the comparison above, which two empty texts would pass as well.
    EXPECT_NE(wnd->PreviewNote(), "");
    // Counts white pixels inside the outline to show that the note is really drawn; the low limit
    // does not depend on the exact shape of the letters.
    int white = 0;
    for (int y = 1; y < 108; ++y) {
        for (int x = 1; x < 198; ++x) {
            white += PreviewPixel(x, y) == Rgb{255, 255, 255} ? 1 : 0;
        }
    }
    EXPECT_GT(white, 20);
    // The note is wrapped inside the box: nothing of it touches the columns beside the outline.
    for (int y = 1; y < 108; ++y) {
        for (int x : {1, 2, 196, 197}) {
            ASSERT_EQ(PreviewPixel(x, y), kBack) << x << "," << y;
        }
    }
    // Going back to an entry that can be built must clear the note.
    wnd->Pick(2);
    EXPECT_EQ(wnd->PreviewNote(), "");
}

TEST_F(BuildingCatalogueWindowTest, WithoutHousesTheFirstEntryIsPicked) {
    // The text has no Houses key, so the start pick falls back to row 0.
    Open("[Buildings]\nParks=1\nOffices=1\n[Park1]\nName=Lawn\nPhases=1\n[Office1]\nName=Desk\n");
    EXPECT_EQ(wnd->SelectedKey(), "Park1");
    EXPECT_EQ(wnd->BuildingName(), "Lawn");
}

TEST_F(BuildingCatalogueWindowTest, EmptyOrMissingCatalogueLeavesNothingPicked) {
    // An empty file, a section that announces no entries and plain garbage must all end alike:
    // index -1, empty texts and a cost of 0. Each pass overwrites the same file and replaces the
    // window.
    for (const std::string ini : {"", "[Buildings]\nHouses=0\n", "\x01\x02[[[=\xff\xfe\n"}) {
        Open(ini);
        EXPECT_EQ(wnd->List().Count(), 0);
        EXPECT_EQ(wnd->SelectedIndex(), -1);
        EXPECT_EQ(wnd->SelectedKey(), "");
        EXPECT_EQ(wnd->BuildingName(), "");
        EXPECT_EQ(wnd->Cost(), 0);
        EXPECT_EQ(wnd->CostLine(), "");
        EXPECT_TRUE(wnd->Textures().empty());
        wnd->ShowWindow();
        ClickRow(0);
        DoubleClickRow(0);  // nothing selected: stays open
        EXPECT_TRUE(wnd->Visible());
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(BuildingCatalogueWindowTest, HostileEntriesLoadAndPickWithoutHarm) {
    // The invalid UTF-8 bytes stand in an ordinary literal because a raw string would keep the
    // backslashes as text.
    const std::string hostile = std::string(R"([Buildings]
Parks=-5
Houses=6
Offices=2147483647
[House1]
Name=Huge Phases
FullView=TOWER
BuildCost=99999999999
TaxPayment=-99999999999
Phases=40000
PhaseDays=99999
[House2]
Name=)") + std::string(300, 'W') +
                                R"(
FullView=)" + std::string(400, 'x') +
                                R"(
Phases=-3
PhaseDays=-7
[House3]
Name=Bad UTF-8 )" + "\xff\xfe\xc3" +
                                R"(
Phases=2
PhaseDays=1
Texture1=
[House4]
Name=Most Negative
BuildCost=-2147483648
TaxPayment=-2147483648
Phases=32767
PhaseDays=32767
)";
    Open(hostile);
    // Parks=-5 adds no rows, Houses=6 adds six although just four have a section, and the huge
    // Offices count is cut to the limit for one group.
    ASSERT_EQ(wnd->List().Count(), 6 + data::Catalogue::kMaxEntriesPerGroup);
    // The name of 300 letters is cut to 254.
    EXPECT_EQ(wnd->List().Item(1).text, std::string(254, 'W'));
    wnd->ShowWindow();
    // Ten rows cover the six houses, two of them without a section, and the first offices.
    for (int i = 0; i < wnd->List().Count() && i < 10; ++i) {
        wnd->Pick(i);
        SCOPED_TRACE(wnd->SelectedKey());
        EXPECT_FALSE(wnd->CostLine().empty());
        EXPECT_FALSE(wnd->DaysLine().empty());
        const auto textures = wnd->Textures();
        // House1 asks for 40000 phases, so this checks that the list is held to the limit.
        EXPECT_LE(textures.size(), 32767u);
    }
    wnd->Pick(0);
    EXPECT_FALSE(wnd->PreviewNote().empty());  // too many phases
    wnd->Pick(1);
    EXPECT_FALSE(wnd->PreviewNote().empty());  // no phases
    wnd->Pick(3);
    // This value has no positive counterpart in 32 bits, so formatting it by negating an int would
    // overflow.
    EXPECT_EQ(wnd->CostLine(), "Rs. -2,147,483,648");
    EXPECT_EQ(wnd->DaysLine(), "1073643522 days");  // 32767 x 32766
    // A negative price would pay the player for building: the entry says why it cannot be built.
    EXPECT_EQ(wnd->PreviewNote(), "This building can't be constructed:\r\nits price is not valid.");
}
