// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the building catalogue and the objects file, including files a player broke.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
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

// Loads catalogue and road files, from the fixtures folder or written on the spot, and checks the
// values read from them. LoadBuildingsData must run first: it fills Items() and sets StartIndex(),
// and ReadEntry then gives the full entry for an index into that list. Helpers such as Phases,
// CostLine and PlacementProblem work on such an entry. Reading keeps odd values as they are, and
// the Problem functions decide whether something may be built. Many expected numbers come straight
// from the fixtures, so a fixture and its test must change together.
const std::filesystem::path kFixtures =
    std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests/fixtures/catalogues";

// The entry at index, which must exist.
world::CatalogueEntry Read(const data::Catalogue& c, int index) {
    const std::optional<world::CatalogueEntry> entry = c.ReadEntry(index);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. The empty entry
    // returned below lets the test go on and report its other failures.
    EXPECT_TRUE(entry.has_value()) << index;
    return entry.value_or(world::CatalogueEntry{});
}

std::vector<std::string> Names(const data::Catalogue& c) {
    std::vector<std::string> names;
    for (const auto& item : c.Items()) {
        names.push_back(item.BuildingName);
    }
    return names;
}

TEST(Catalogue, ListsParksHousesOfficesAndPicksHouse1) {
    data::Catalogue c(kFixtures / "good.ini");
    // Before loading there is no choice yet, and -1 says so.
    EXPECT_EQ(c.StartIndex(), -1);
    c.LoadBuildingsData();
    EXPECT_EQ(Names(c), (std::vector<std::string>{"Rose Garden", "Fountain Square", "Cottage",
                                                  "Terrace", "Villa", "Trade Tower"}));
    EXPECT_EQ(c.Items()[3].Section, "House2");
    EXPECT_EQ(c.Items()[3].BuildingType, "House");
    // The parks come first, so with two of them the first house has index 2.
    EXPECT_EQ(c.StartIndex(), 2);
    const world::CatalogueEntry e = Read(c, c.StartIndex());
    EXPECT_EQ(e.Section, "House1");
    EXPECT_EQ(e.BuildingName, "Cottage");
    EXPECT_EQ(e.BuildingType, "House");
    EXPECT_EQ(e.Cost, 1500);
    EXPECT_EQ(e.TaxPayments, 750);
    EXPECT_EQ(data::PhaseDays(e), 5);
    EXPECT_EQ(data::Phases(e), 3);
    EXPECT_EQ(e.ClearCost, 500);
    EXPECT_EQ(e.AllowSelection, "Yes");
    EXPECT_EQ(e.FullView, "BLD_5C");
    EXPECT_EQ(e.Textures, (std::vector<std::string>{"BLD_5A", "BLD_5B", "BLD_5C"}));
    EXPECT_EQ(data::CostLine(&e), "Rs. 1,500");
    EXPECT_EQ(data::TaxLine(&e), "Rs. 750/month");
    // Five days a phase and three phases show as 10 days, not 15: the figure fits 5 x (3 - 1), the
    // steps between the phases.
    EXPECT_EQ(data::DaysLine(&e), "10 days");
    EXPECT_EQ(data::PlacementProblem(&e), "");
    // Loading again replaces the list; if it appended, there would be twelve items.
    c.LoadBuildingsData();
    EXPECT_EQ(c.Items().size(), 6u);
}

TEST(Catalogue, ReadEntryTakesEveryValueOfTheEntry) {
    data::Catalogue c(kFixtures / "good.ini");
    c.LoadBuildingsData();
    const world::CatalogueEntry terrace = Read(c, 3);  // three phases, Texture3 missing
    // A missing texture key reads as "0" and keeps its place, so the list stays as long as the
    // number of phases and later textures do not move up.
    EXPECT_EQ(terrace.Textures, (std::vector<std::string>{"BLD_6A", "BLD_6B", "0"}));
    EXPECT_EQ(data::CostLine(&terrace), "Rs. 12,000");
    EXPECT_EQ(data::DaysLine(&terrace), "20 days");
    const world::CatalogueEntry park = Read(c, 1);
    EXPECT_EQ(park.BuildingType, "Park");
    EXPECT_EQ(data::TaxLine(&park), "Rs. -40/month");
    EXPECT_EQ(data::DaysLine(&park), "0 days");
    EXPECT_EQ(Read(c, 5).BuildingType, "Office");
    // Six items make 0 to 5 the valid indexes; one past the end and -1 both give no entry instead
    // of failing.
    EXPECT_FALSE(c.ReadEntry(6).has_value());  // outside the list
    EXPECT_FALSE(c.ReadEntry(-1).has_value());
}

TEST(Catalogue, WithoutHousesTheFirstEntryIsPicked) {
    const auto dir = FreshDir("files");
    // There is no Houses key, so the pick falls back to index 0, here the office.
    WriteFile(dir / "b.ini", "[Buildings]\nOffices=1\n[Office1]\nName=Desk\nPhases=1\n");
    data::Catalogue c(dir / "b.ini");
    c.LoadBuildingsData();
    EXPECT_EQ(c.StartIndex(), 0);
    EXPECT_EQ(Read(c, 0).BuildingType, "Office");
}

TEST(Catalogue, MissingFileGivesAnEmptyCatalogueThatRefusesToBuild) {
    data::Catalogue c(kFixtures / "no_such_file.ini");
    c.LoadBuildingsData();
    // Loaded() tells that loading was done, not that a file was found.
    EXPECT_TRUE(c.Loaded());
    EXPECT_TRUE(c.Items().empty());
    EXPECT_EQ(c.StartIndex(), -1);
    EXPECT_FALSE(c.ReadEntry(0).has_value());
    // No entry at all is passed as a null pointer: PlacementProblem answers with a reason to
    // refuse, and CostLine with an empty text.
    EXPECT_NE(data::PlacementProblem(nullptr), "");
    EXPECT_EQ(data::CostLine(nullptr), "");
}

TEST(Catalogue, HostileNumbers) {
    data::Catalogue c(kFixtures / "hostile_numbers.ini");
    c.LoadBuildingsData();
    // No parks (a negative count), seven houses, offices capped.
    ASSERT_EQ(c.Items().size(), 7u + data::Catalogue::kMaxEntriesPerGroup);
    EXPECT_EQ(c.Items()[0].Section, "House1");
    // The count decides how many entries are listed, so a house without a section still takes its
    // place, with an empty name.
    EXPECT_EQ(c.Items()[6].BuildingName, "");  // House7 has no section
    EXPECT_EQ(c.Items()[7].BuildingName, "Same Name");
    // Two entries may share a name; they stay apart because entries are addressed by index.
    EXPECT_EQ(c.Items()[8].BuildingName, "Same Name");
    // Zero or negative phases (entries 0, 5 and 6) and negative days (entry 2) go with a refusal.
    // Entry 3 has a sound 1 and 1 and is refused all the same; its cost, checked below, is the
    // lowest 32-bit number. Entry 7 shows that ordinary values still pass in the same file.
    struct Case {
        int index;
        bool placeable;
        std::int16_t phases, phaseDays;
    } cases[] = {{0, false, 0, 5},     {1, false, 32767, 1}, {2, false, 3, -3}, {3, false, 1, 1},
                 {4, false, 2, 32767}, {5, false, -1, 1},    {6, false, 0, 0},  {7, true, 1, 1}};
    for (const Case& k : cases) {
        const world::CatalogueEntry e = Read(c, k.index);
        SCOPED_TRACE(e.BuildingName);
        EXPECT_EQ(data::PlacementProblem(&e).empty(), k.placeable);
        EXPECT_EQ(data::Phases(e), k.phases);
        EXPECT_EQ(data::PhaseDays(e), k.phaseDays);
        // Even with 32767 phases the texture list stays within the range of a signed 16-bit
        // number.
        EXPECT_LE(e.Textures.size(), 32767u);
    }
    const world::CatalogueEntry cheapest = Read(c, 3);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(cheapest.Cost, -2147483647 - 1);
    EXPECT_EQ(cheapest.TaxPayments, 2147483647);
    EXPECT_EQ(data::CostLine(&cheapest), "Rs. -2,147,483,648");
    // Numbers past 32 bits keep their low 32 bits, as profile reads do.
    const world::CatalogueEntry wrapped = Read(c, 4);
    // For example, 99,999,999,999 less 23 x 4,294,967,296 leaves 1,215,752,191. The same number
    // with a minus sign wraps to the negative of that.
    EXPECT_EQ(wrapped.Cost, 1215752191);
    EXPECT_EQ(wrapped.TaxPayments, -1215752191);
}

TEST(Catalogue, HostileTextures) {
    data::Catalogue c(kFixtures / "hostile_textures.ini");
    c.LoadBuildingsData();
    ASSERT_EQ(c.Items().size(), 3u);
    // Texture names are passed on as written; reading does not check that such a sprite exists.
    EXPECT_EQ(Read(c, c.StartIndex()).Textures, (std::vector<std::string>{"NO_SUCH_SPRITE", ""}));
    const world::CatalogueEntry missing = Read(c, 1);
    EXPECT_EQ(missing.BuildingName, "Missing Phase Keys");
    // Four phases must give four textures, so the keys found in neither section are filled with
    // "0" below.
    EXPECT_EQ(data::Phases(missing), 4);
    // The repeated section is searched after the first, as every profile read does.
    EXPECT_EQ(missing.Textures, (std::vector<std::string>{"BLD_9C", "BLD_1B", "0", "0"}));
    const world::CatalogueEntry spaced = Read(c, 2);
    EXPECT_EQ(spaced.BuildingName, "Spaced Keys");
    EXPECT_EQ(spaced.Cost, 300);
    EXPECT_EQ(spaced.Textures, (std::vector<std::string>{"BLD_3B", "BLD_3C"}));
}

TEST(Catalogue, HugeLinesAreCutAndLaterEntriesStillRead) {
    const auto dir = FreshDir("files");
    // Ten megabytes on one line, used as a name, as a texture and as a last line with neither an
    // equals sign nor a line end.
    const std::string huge(10 * 1024 * 1024, 'A');
    WriteFile(dir / "b.ini", "[Buildings]\nHouses=2\n[House1]\nName=" + huge +
                                 "\nBuildCost=5\nPhases=2\nTexture1=" + huge +
                                 "\n[House2]\nName=Small\n" + huge);
    data::Catalogue c(dir / "b.ini");
    c.LoadBuildingsData();
    ASSERT_EQ(c.Items().size(), 2u);
    const world::CatalogueEntry e = Read(c, c.StartIndex());
    EXPECT_EQ(e.BuildingName.size(), data::kIniTextLimit);
    // The rest of the cut line has to be skipped, not taken for new lines, or the keys after it
    // would be lost or misread.
    EXPECT_EQ(e.Cost, 5);
    const auto& textures = e.Textures;
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0].size(), data::kIniTextLimit);
    // Phases is 2 but Texture2 is not in the file, so the default takes its place.
    EXPECT_EQ(textures[1], "0");
    // The second section starts after two huge lines, so finding its name shows that the reader
    // kept its place in the file.
    EXPECT_EQ(c.Items()[1].BuildingName, "Small");
}

// The catalogue reads a whole file in one pass; it must agree with single profile reads.
TEST(Catalogue, AgreesWithSingleProfileReads) {
    // Files without usable entries belong here too: loading them has to end normally, and the loop
    // below then has nothing to compare.
    for (const char* name : {"good.ini", "hostile_numbers.ini", "hostile_textures.ini",
                             "binary_junk.ini", "objects_good.ini"}) {
        SCOPED_TRACE(name);
        const auto file = kFixtures / name;
        data::Catalogue c(file);
        c.LoadBuildingsData();
        // The limits keep the slow side small: 12 entries with 6 plain values and up to 40
        // textures make at most 552 single reads a file.
        const std::size_t checked = std::min<std::size_t>(c.Items().size(), 12);
        for (std::size_t i = 0; i < checked; ++i) {
            const world::CatalogueEntry e = Read(c, static_cast<int>(i));
            const std::string& key = c.Items()[i].Section;
            EXPECT_EQ(e.BuildingName, data::ReadINI(file, key, "Name", "", false));
            EXPECT_EQ(e.FullView, data::ReadINI(file, key, "FullView", "", false));
            EXPECT_EQ(e.AllowSelection, data::ReadINI(file, key, "AllowSelection", "", false));
            EXPECT_EQ(e.Cost, data::ReadININumber(file, key, "BuildCost"));
            EXPECT_EQ(e.TaxPayments, data::ReadININumber(file, key, "TaxPayment"));
            EXPECT_EQ(e.ClearCost, data::ReadININumber(file, key, "ClearCost"));
            const auto& textures = e.Textures;
            // Keys count from 1 and the list from 0, so textures[0] is compared with Texture1. The
            // default "0" must be the one the catalogue uses, or missing keys would differ.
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
    EXPECT_EQ(good.ReadRoadPrices().Cost, 250);
    EXPECT_EQ(good.ReadRoadPrices().ClearCost, 50);
    EXPECT_EQ(good.BlastCost(), 75);

    const data::RoadObjects hostile(kFixtures / "objects_hostile.ini");
    const auto shapes = hostile.LoadRoadData();
    ASSERT_EQ(shapes.size(), 11u);  // TexCount 40 offers the palette's eleven buttons
    EXPECT_EQ(shapes[2], "NO_SUCH_ROAD");
    EXPECT_EQ(shapes[3], "");
    // The prices come back unchecked, the lowest 32-bit number here and -75 for blasting below.
    // Code that charges them must ask RoadProblem or BlastProblem first; an empty text from these
    // means that the price is valid.
    EXPECT_EQ(hostile.ReadRoadPrices().Cost, -2147483647 - 1);
    EXPECT_EQ(hostile.BlastCost(), -75);
    EXPECT_EQ(data::RoadProblem(hostile.ReadRoadPrices()),
              "This road can't be built:\r\nits price is not valid.");
    EXPECT_EQ(data::BlastProblem(hostile.BlastCost()),
              "This area can't be cleared:\r\nthe blasting price is not valid.");
    EXPECT_EQ(data::RoadProblem(good.ReadRoadPrices()), "");
    EXPECT_EQ(data::BlastProblem(good.BlastCost()), "");

    // A missing file gives no shapes and prices of 0, without an error.
    const data::RoadObjects missing(kFixtures / "no_such_file.ini");
    EXPECT_TRUE(missing.LoadRoadData().empty());
    EXPECT_EQ(missing.ReadRoadPrices().Cost, 0);
    EXPECT_EQ(missing.BlastCost(), 0);

    const auto dir = FreshDir("files");
    // A negative count must end as an empty list; turned into an unsigned size it would be huge.
    WriteFile(dir / "o.ini", "[Road]\nTexCount=-3\n");
    EXPECT_TRUE(data::RoadObjects(dir / "o.ini").LoadRoadData().empty());
}

}  // namespace
}  // namespace data
