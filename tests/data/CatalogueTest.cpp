// Reading the building catalogue and the objects file, including files a player broke.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/Catalogue.h"
#include "data/Ini.h"
#include "data/RoadObjects.h"
#include "support/TestFiles.h"

namespace data {
namespace {

using test_support::FreshDir;
using test_support::WriteFile;

const std::filesystem::path kFixtures =
    std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests/fixtures/catalogues";

std::vector<std::string> Names(const data::Catalogue& c) {
    std::vector<std::string> names;
    for (const auto& item : c.Items()) {
        names.push_back(item.Text);
    }
    return names;
}

TEST(Catalogue, ListsParksHousesOfficesAndPicksHouse1) {
    data::Catalogue c(kFixtures / "good.ini");
    EXPECT_FALSE(c.Picked());
    c.LoadBuildingsData();
    EXPECT_EQ(Names(c), (std::vector<std::string>{"Rose Garden", "Fountain Square", "Cottage",
                                                  "Terrace", "Villa", "Trade Tower"}));
    EXPECT_EQ(c.Items()[3].Key, "House2");
    EXPECT_EQ(c.Items()[3].Tag, "House");
    EXPECT_EQ(c.SelectedIndex(), 2);
    EXPECT_EQ(c.BuildingName(), "Cottage");
    EXPECT_EQ(c.BuildingType(), "House");
    EXPECT_EQ(c.Cost(), 1500);
    EXPECT_EQ(c.TaxPayments(), 750);
    EXPECT_EQ(c.PhaseDays(), 5);
    EXPECT_EQ(c.Phases(), 3);
    EXPECT_EQ(c.ClearCost(), 500);
    EXPECT_EQ(c.AllowSelection(), "Yes");
    EXPECT_EQ(c.FullView(), "BLD_5C");
    EXPECT_EQ(c.Textures(), (std::vector<std::string>{"BLD_5A", "BLD_5B", "BLD_5C"}));
    EXPECT_EQ(c.CostLine(), "Rs. 1,500");
    EXPECT_EQ(c.TaxLine(), "Rs. 750/month");
    EXPECT_EQ(c.DaysLine(), "10 days");
    EXPECT_EQ(c.PlacementProblem(), "");
    c.LoadBuildingsData();
    EXPECT_EQ(c.Items().size(), 6u);
}

TEST(Catalogue, PickReadsTheEntryAndTexturesAreFresh) {
    data::Catalogue c(kFixtures / "good.ini");
    c.LoadBuildingsData();
    c.Pick(3);  // Terrace: three phases, Texture3 missing
    EXPECT_EQ(c.Textures(), (std::vector<std::string>{"BLD_6A", "BLD_6B", "0"}));
    EXPECT_EQ(c.CostLine(), "Rs. 12,000");
    EXPECT_EQ(c.DaysLine(), "20 days");
    auto first = c.Textures();
    first.clear();  // each call gives a list of its own
    EXPECT_EQ(c.Textures().size(), 3u);
    c.Pick(1);
    EXPECT_EQ(c.BuildingType(), "Park");
    EXPECT_EQ(c.TaxLine(), "Rs. -40/month");
    EXPECT_EQ(c.DaysLine(), "0 days");
    c.Pick(5);
    EXPECT_EQ(c.BuildingType(), "Office");
    c.Pick(6);  // outside the list: ignored
    c.Pick(-1);
    EXPECT_EQ(c.BuildingName(), "Trade Tower");
}

TEST(Catalogue, WithoutHousesTheFirstEntryIsPicked) {
    const auto dir = FreshDir("files");
    WriteFile(dir / "b.ini", "[Buildings]\nOffices=1\n[Office1]\nName=Desk\nPhases=1\n");
    data::Catalogue c(dir / "b.ini");
    c.LoadBuildingsData();
    EXPECT_EQ(c.SelectedIndex(), 0);
    EXPECT_EQ(c.BuildingType(), "Office");
}

TEST(Catalogue, MissingFileGivesAnEmptyCatalogueThatRefusesToBuild) {
    data::Catalogue c(kFixtures / "no_such_file.ini");
    c.LoadBuildingsData();
    EXPECT_TRUE(c.Loaded());
    EXPECT_TRUE(c.Items().empty());
    EXPECT_EQ(c.SelectedIndex(), -1);
    EXPECT_TRUE(c.Textures().empty());
    EXPECT_NE(c.PlacementProblem(), "");
    EXPECT_EQ(c.CostLine(), "");
}

TEST(Catalogue, HostileNumbers) {
    data::Catalogue c(kFixtures / "hostile_numbers.ini");
    c.LoadBuildingsData();
    // No parks (a negative count), seven houses, offices capped.
    ASSERT_EQ(c.Items().size(), 7u + data::Catalogue::kMaxEntriesPerGroup);
    EXPECT_EQ(c.Items()[0].Key, "House1");
    EXPECT_EQ(c.Items()[6].Text, "");  // House7 has no section
    EXPECT_EQ(c.Items()[7].Text, "Same Name");
    EXPECT_EQ(c.Items()[8].Text, "Same Name");
    struct Case {
        int index;
        bool placeable;
        std::int16_t phases, phaseDays;
    } cases[] = {{0, false, 0, 5},     {1, false, 32767, 1}, {2, false, 3, -3}, {3, false, 1, 1},
                 {4, false, 2, 32767}, {5, false, -1, 1},    {6, false, 0, 0},  {7, true, 1, 1}};
    for (const Case& k : cases) {
        c.Pick(k.index);
        SCOPED_TRACE(c.BuildingName());
        EXPECT_EQ(c.PlacementProblem().empty(), k.placeable);
        EXPECT_EQ(c.Phases(), k.phases);
        EXPECT_EQ(c.PhaseDays(), k.phaseDays);
        EXPECT_LE(c.Textures().size(), 32767u);
    }
    c.Pick(3);
    EXPECT_EQ(c.Cost(), -2147483647 - 1);
    EXPECT_EQ(c.TaxPayments(), 2147483647);
    EXPECT_EQ(c.CostLine(), "Rs. -2,147,483,648");
    c.Pick(4);  // numbers past 32 bits keep their low 32 bits, as profile reads do
    EXPECT_EQ(c.Cost(), 1215752191);
    EXPECT_EQ(c.TaxPayments(), -1215752191);
}

TEST(Catalogue, HostileTextures) {
    data::Catalogue c(kFixtures / "hostile_textures.ini");
    c.LoadBuildingsData();
    ASSERT_EQ(c.Items().size(), 3u);
    EXPECT_EQ(c.Textures(), (std::vector<std::string>{"NO_SUCH_SPRITE", ""}));
    c.Pick(1);
    EXPECT_EQ(c.BuildingName(), "Missing Phase Keys");
    EXPECT_EQ(c.Phases(), 4);
    // The repeated section is searched after the first, as every profile read does.
    EXPECT_EQ(c.Textures(), (std::vector<std::string>{"BLD_9C", "BLD_1B", "0", "0"}));
    c.Pick(2);
    EXPECT_EQ(c.BuildingName(), "Spaced Keys");
    EXPECT_EQ(c.Cost(), 300);
    EXPECT_EQ(c.Textures(), (std::vector<std::string>{"BLD_3B", "BLD_3C"}));
}

TEST(Catalogue, HugeLinesAreCutAndLaterEntriesStillRead) {
    const auto dir = FreshDir("files");
    const std::string huge(10 * 1024 * 1024, 'A');
    WriteFile(dir / "b.ini", "[Buildings]\nHouses=2\n[House1]\nName=" + huge +
                                 "\nBuildCost=5\nPhases=2\nTexture1=" + huge +
                                 "\n[House2]\nName=Small\n" + huge);
    data::Catalogue c(dir / "b.ini");
    c.LoadBuildingsData();
    ASSERT_EQ(c.Items().size(), 2u);
    EXPECT_EQ(c.BuildingName().size(), data::kIniTextLimit);
    EXPECT_EQ(c.Cost(), 5);
    const auto textures = c.Textures();
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0].size(), data::kIniTextLimit);
    EXPECT_EQ(textures[1], "0");
    EXPECT_EQ(c.Items()[1].Text, "Small");
}

// The catalogue reads a whole file in one pass; it must agree with single profile reads.
TEST(Catalogue, AgreesWithSingleProfileReads) {
    for (const char* name : {"good.ini", "hostile_numbers.ini", "hostile_textures.ini",
                             "binary_junk.ini", "objects_good.ini"}) {
        SCOPED_TRACE(name);
        const auto file = kFixtures / name;
        data::Catalogue c(file);
        c.LoadBuildingsData();
        const std::size_t checked = std::min<std::size_t>(c.Items().size(), 12);
        for (std::size_t i = 0; i < checked; ++i) {
            c.Pick(static_cast<int>(i));
            const std::string& key = c.Items()[i].Key;
            EXPECT_EQ(c.BuildingName(), data::ReadINI(file, key, "Name", "", false));
            EXPECT_EQ(c.FullView(), data::ReadINI(file, key, "FullView", "", false));
            EXPECT_EQ(c.AllowSelection(), data::ReadINI(file, key, "AllowSelection", "", false));
            EXPECT_EQ(c.Cost(), data::ReadININumber(file, key, "BuildCost"));
            EXPECT_EQ(c.TaxPayments(), data::ReadININumber(file, key, "TaxPayment"));
            EXPECT_EQ(c.ClearCost(), data::ReadININumber(file, key, "ClearCost"));
            const auto textures = c.Textures();
            for (std::size_t n = 0; n < textures.size() && n < 40; ++n) {
                EXPECT_EQ(textures[n],
                          data::ReadINI(file, key, "Texture" + std::to_string(n + 1), "0", false));
            }
        }
    }
}

TEST(RoadObjects, ShapesAndPrices) {
    const data::RoadObjects good(kFixtures / "objects_good.ini");
    EXPECT_EQ(good.LoadRoadData(),
              (std::vector<std::string>{"ROAD_1", "ROAD_2", "ROAD_CENTER", "ROAD_HOOK_NE"}));
    EXPECT_EQ(good.RoadCost(), 250);
    EXPECT_EQ(good.RoadClearCost(), 50);
    EXPECT_EQ(good.BlastCost(), 75);

    const data::RoadObjects hostile(kFixtures / "objects_hostile.ini");
    const auto shapes = hostile.LoadRoadData();
    ASSERT_EQ(shapes.size(), 11u);  // TexCount 40 offers the palette's eleven buttons
    EXPECT_EQ(shapes[2], "NO_SUCH_ROAD");
    EXPECT_EQ(shapes[3], "");
    EXPECT_EQ(hostile.RoadCost(), -2147483647 - 1);
    EXPECT_EQ(hostile.BlastCost(), -75);
    EXPECT_EQ(hostile.RoadProblem(), "This road can't be built:\r\nits price is not valid.");
    EXPECT_EQ(hostile.BlastProblem(),
              "This area can't be cleared:\r\nthe blasting price is not valid.");
    EXPECT_EQ(good.RoadProblem(), "");
    EXPECT_EQ(good.BlastProblem(), "");

    const data::RoadObjects missing(kFixtures / "no_such_file.ini");
    EXPECT_TRUE(missing.LoadRoadData().empty());
    EXPECT_EQ(missing.RoadCost(), 0);
    EXPECT_EQ(missing.BlastCost(), 0);

    const auto dir = FreshDir("files");
    WriteFile(dir / "o.ini", "[Road]\nTexCount=-3\n");
    EXPECT_TRUE(data::RoadObjects(dir / "o.ini").LoadRoadData().empty());
}

}  // namespace
}  // namespace data
