// SPDX-License-Identifier: GPL-3.0-or-later
// The rules with catalogues a player broke: every entry is built or refused with a reason, and
// the most negative price pays out without wrapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "data/Catalogue.h"

namespace rules_test {
namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests/fixtures/catalogues";

using HostileCatalogue = RulesFixture;

// Every entry of every broken file is either built or refused with a reason; the world stays
// consistent either way.
TEST_F(HostileCatalogue, EntriesAreBuiltOrRefusedWithAReason) {
    for (const char* name : {"hostile_numbers.ini", "hostile_textures.ini", "binary_junk.ini"}) {
        data::Catalogue c(kFixtures / name);
        c.LoadBuildingsData();
        rules::Rules rules(state_, host_, *objects_);
        // The cap keeps a long file to its first nine entries. A file that yields no entries runs
        // the loop zero times, so for it the test shows only that loading returns.
        for (int i = 0; i < static_cast<int>(std::min<std::size_t>(c.Items().size(), 9)); ++i) {
            SCOPED_TRACE(testing::Message() << name << " entry " << i);
            FreshWorld(200000);
            host_.ClearRecords();
            // e refers to the entry held in state_.PickedBuilding, so nothing may replace the pick
            // until the last use of e in this round.
            state_.PickedBuilding = c.ReadEntry(i);
            const world::CatalogueEntry& e = *state_.PickedBuilding;
            // The verdict is asked for before Construct runs and then used as the expected
            // outcome. An empty text means the building must stand, and any other text must reach
            // the host word for word.
            const std::string problem = data::PlacementProblem(&e);
            // This goes through the local rules object rather than the fixture's Construct helper.
            // The result has to be handed to ShowActionResult before the host's messages and
            // sounds are compared.
            rules::ShowActionResult(rules.Construct({64, 32}, &e), host_);
            ExpectConsistent();
            const auto b = BuildingAt(64, 32);
            if (problem.empty()) {
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->MaxPhases, data::Phases(e));
                // One picture per phase is required, because a phase without a texture would leave
                // a later stage of the building with nothing to name.
                EXPECT_EQ(b->Textures.size(), static_cast<std::size_t>(data::Phases(e)));
                EXPECT_EQ(host_.sounds, std::vector<std::string>{"BUILD"});
            } else {
                EXPECT_EQ(b, nullptr);
                EXPECT_EQ(host_.messages, std::vector<std::string>{problem});
                EXPECT_EQ(host_.sounds, std::vector<std::string>{"ERROR"});
                EXPECT_EQ(state_.Balance, 200000);
            }
            // Both outcomes are played on for three days. Odd numbers that passed placement must
            // also get through phase changes and the day handler, and a refusal must leave a world
            // that still runs. Twenty ticks are the whole life of a money label.
            for (int day = 0; day < 3; ++day) {
                state_.CurrentDate = state_.CurrentDate.AddDays(1);
                rules.DateChanged(state_.CurrentDate);
                for (int t = 0; t < 20; ++t) {
                    rules.AnimationTick();
                }
                ExpectConsistent();
            }
        }
    }
}

// A price outside 0..2,147,483,647 as read (a number past 32 bits keeps its low 32 bits) makes
// the entry, every road piece or the blast refused with a reason, before any money moves.
TEST_F(HostileCatalogue, PricesOutsideTheRangeAreRefusedWithAReason) {
    // Each case names one action and the text it must give. 4294967295 is 2^32 - 1, so its low 32
    // bits are all set and read as -1 when signed. 2147483647 is the largest price that still
    // fits, and zero is the smallest one allowed.
    struct Case {
        const char* what;
        CatalogueEntry entry;
        const char* objects;
        enum { Build, RoadPiece, BlastTile } action;
        const char* message;  // empty: the action goes ahead
    } cases[] = {
        {"price past 32 bits reads as -1",
         {.cost = 4294967295},
         "",
         Case::Build,
         "This building can't be constructed:\r\nits price is not valid."},
        {"most negative price",
         {.cost = -2147483648LL},
         "",
         Case::Build,
         "This building can't be constructed:\r\nits price is not valid."},
        {"negative clearing price",
         {.clearCost = -1},
         "",
         Case::Build,
         "This building can't be constructed:\r\nits clearing price is not valid."},
        {"top price", {.cost = 2147483647, .phases = 1}, "", Case::Build, ""},
        {"free building", {.cost = 0, .phases = 1}, "", Case::Build, ""},
        {"road price past 32 bits",
         {},
         "[Road]\nTexCount=1\nTexture1=ROAD_1\nCost=4294967295\n",
         Case::RoadPiece,
         "This road can't be built:\r\nits price is not valid."},
        {"negative road clearing price",
         {},
         "[Road]\nTexCount=1\nTexture1=ROAD_1\nCost=5\nClearCost=-2147483648\n",
         Case::RoadPiece,
         "This road can't be built:\r\nits clearing price is not valid."},
        {"negative blasting price",
         {},
         "[Blast]\nCost=-75\n",
         Case::BlastTile,
         "This area can't be cleared:\r\nthe blasting price is not valid."},
        {"blasting price past 32 bits",
         {},
         "[Blast]\nCost=4294967295\n",
         Case::BlastTile,
         "This area can't be cleared:\r\nthe blasting price is not valid."},
        {"top blasting price", {}, "[Blast]\nCost=2147483647\n", Case::BlastTile, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseEntry(c.entry);
        // The balance starts at the largest 32-bit value, so even the top price is affordable and
        // leaves exactly 0. No refusal below can therefore come from a lack of money, and a
        // negative price that was booked would have no room to be added.
        FreshWorld(2147483647);
        // The cases with an empty objects text come first, so they run before any case has put its
        // own road or blast prices in place.
        if (*c.objects != '\0') {
            UseObjects(c.objects);
        }
        host_.ClearRecords();
        switch (c.action) {
            case Case::Build:
                Construct(64, 32);
                break;
            case Case::RoadPiece:
                Road(64, 32);
                break;
            case Case::BlastTile:
                Blast(64, 32);
                break;
        }
        ExpectConsistent();
        if (*c.message != '\0') {
            EXPECT_EQ(host_.messages, std::vector<std::string>{c.message});
            EXPECT_EQ(host_.sounds, std::vector<std::string>{"ERROR"});
            EXPECT_EQ(state_.Balance, 2147483647);
            EXPECT_EQ(BuildingAt(64, 32), nullptr);
            // Only a building's prices come from the catalogue entry. Road and blast prices come
            // from the objects text, so PlacementProblem has no say in them.
            if (c.action == Case::Build) {
                EXPECT_EQ(data::PlacementProblem(state_.PickedBuilding ? &*state_.PickedBuilding
                                                                       : nullptr),
                          c.message);
            }
        } else {
            EXPECT_TRUE(host_.messages.empty());
            // This holds for the blast case too: a running explosion is kept among the buildings
            // and occupies its tile. The balance check after it catches a wrap, since a sum past
            // the 32-bit range would turn negative.
            EXPECT_NE(BuildingAt(64, 32), nullptr);
            EXPECT_LE(state_.Balance, 2147483647);
            EXPECT_GE(state_.Balance, 0);
        }
    }
}

}  // namespace
}  // namespace rules_test
