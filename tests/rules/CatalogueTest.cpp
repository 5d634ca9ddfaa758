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
        rules::Rules rules(state_, host_, c, *objects_);
        for (int i = 0; i < static_cast<int>(std::min<std::size_t>(c.Items().size(), 9)); ++i) {
            SCOPED_TRACE(testing::Message() << name << " entry " << i);
            state_ = world::GameState{};
            host_.balance = 200000;
            host_.ClearRecords();
            c.Pick(i);
            Hover(64, 32);
            rules.ConstructBuilding();
            ExpectConsistent();
            const auto b = BuildingAt(64, 32);
            if (c.PlacementProblem().empty()) {
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->MaxPhases, c.Phases());
                EXPECT_EQ(b->Textures.size(), static_cast<std::size_t>(c.Phases()));
                EXPECT_EQ(host_.sounds, std::vector<std::string>{"BUILD"});
            } else {
                EXPECT_EQ(b, nullptr);
                EXPECT_EQ(host_.messages, std::vector<std::string>{c.PlacementProblem()});
                EXPECT_EQ(host_.sounds, std::vector<std::string>{"ERROR"});
                EXPECT_EQ(host_.balance, 200000);
            }
            for (int day = 0; day < 3; ++day) {
                host_.date = host_.date.AddDays(1);
                rules.DateChanged(host_.date);
                for (int t = 0; t < 20; ++t) {
                    rules.AnimationTick();
                }
                ExpectConsistent();
            }
        }
    }
}

TEST_F(HostileCatalogue, MostNegativeCostPaysOutWithoutWrapping) {
    data::Catalogue c(kFixtures / "hostile_numbers.ini");
    c.LoadBuildingsData();
    c.Pick(3);
    rules::Rules rules(state_, host_, c, *objects_);
    Hover(64, 32);
    rules.ConstructBuilding();
    ExpectConsistent();
    EXPECT_EQ(host_.balance, 2147483647);
    EXPECT_EQ(state_.Transactions.begin()->Value->Amount, "Income:Rs.2,147,483,648");
}

}  // namespace
}  // namespace rules_test
