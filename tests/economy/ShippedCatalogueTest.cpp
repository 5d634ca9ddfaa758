// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped catalogue as a player meets it: every house and office is the best pick for some
// budget and horizon, the entries form a ladder, parks stay decoration and the opening is easy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyModel.h"
#include "data/Catalogue.h"
#include "data/RoadObjects.h"

namespace {

constexpr std::int64_t kOpeningBalance = 200000;

class ShippedCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data::Catalogue catalogue(std::filesystem::path(TOLVANE_SOURCE_DIR) / "game" / "data" /
                                  "buildings.ini");
        catalogue.LoadBuildingsData();
        std::vector<economy::Entry> entries;
        for (int i = 0; i < static_cast<int>(catalogue.Items().size()); ++i) {
            entries.push_back(economy::FromCatalogue(*catalogue.ReadEntry(i)));
        }
        analysis_ = new economy::Analysis(economy::Analyse(std::move(entries)));
    }
    static void TearDownTestSuite() {
        delete analysis_;
        analysis_ = nullptr;
    }
    static const std::vector<economy::Entry>& Entries() { return analysis_->Entries; }
    // The houses, then the offices, in catalogue order (cheapest first), with their indices.
    static std::vector<std::size_t> Earning() {
        std::vector<std::size_t> out;
        for (const char* group : {"House", "Office"}) {
            for (std::size_t i = 0; i < Entries().size(); ++i) {
                if (Entries()[i].Group == group) {
                    out.push_back(i);
                }
            }
        }
        return out;
    }

    static economy::Analysis* analysis_;
};

economy::Analysis* ShippedCatalogue::analysis_ = nullptr;

TEST_F(ShippedCatalogue, EveryHouseAndOfficeIsTheBestPickSomewhere) {
    ASSERT_GE(Earning().size(), 2u);
    for (std::size_t i : Earning()) {
        EXPECT_FALSE(analysis_->Wins[i].empty())
            << Entries()[i].Name << " is never the best pick for a budget of Rs. 5,000 to "
            << "500,000 and a horizon of 1 to 60 months";
    }
}

// Up the catalogue: dearer, slower to build, slower to pay back, more tax per month (per tile)
// and per rupee.
TEST_F(ShippedCatalogue, EntriesFormALadder) {
    const std::vector<std::size_t> order = Earning();
    for (std::size_t k = 1; k < order.size(); ++k) {
        const economy::Entry& cheaper = Entries()[order[k - 1]];
        const economy::Entry& dearer = Entries()[order[k]];
        SCOPED_TRACE(cheaper.Name + " -> " + dearer.Name);
        EXPECT_GT(dearer.Price, cheaper.Price);
        EXPECT_GT(dearer.BuildDays, cheaper.BuildDays);
        EXPECT_GT(dearer.Tax, cheaper.Tax);
        EXPECT_GT(dearer.Tax * cheaper.Price, cheaper.Tax * dearer.Price);
        ASSERT_TRUE(economy::PaybackMonths(cheaper).has_value());
        ASSERT_TRUE(economy::PaybackMonths(dearer).has_value());
        EXPECT_GE(*economy::PaybackMonths(dearer), *economy::PaybackMonths(cheaper));
        // Clearing costs a tenth of the price.
        EXPECT_EQ(dearer.ClearCost * 10, dearer.Price);
    }
}

TEST_F(ShippedCatalogue, ParksAreCheapDecoration) {
    const economy::Entry& cheapestHouse = Entries()[Earning().front()];
    for (std::size_t i = 0; i < Entries().size(); ++i) {
        const economy::Entry& e = Entries()[i];
        if (e.Group != "Park") {
            continue;
        }
        SCOPED_TRACE(e.Name);
        EXPECT_LT(e.Price, cheapestHouse.Price);
        EXPECT_EQ(e.BuildDays, 0);
        EXPECT_LE(e.Tax * 20, e.Price) << "at most a small upkeep or income";
        EXPECT_GE(e.Tax * 20, -e.Price);
        EXPECT_TRUE(analysis_->Wins[i].empty());
    }
}

// With the opening balance, the first month holds a handful of houses and a road: one of every
// house and ten road pieces are affordable together, and the cheapest houses stand within it.
TEST_F(ShippedCatalogue, TheOpeningBuysAHandfulOfHousesAndARoad) {
    const data::RoadObjects objects(std::filesystem::path(TOLVANE_SOURCE_DIR) / "game" / "data" /
                                    "objects.ini");
    std::int64_t spent = 10 * objects.ReadRoadPrices().Cost;
    int houses = 0, standing = 0;
    for (const economy::Entry& e : Entries()) {
        if (e.Group == "House") {
            spent += e.Price;
            ++houses;
            standing += e.BuildDays < 30 ? 1 : 0;
        }
    }
    EXPECT_GE(houses, 4);
    EXPECT_LE(spent, kOpeningBalance / 2);
    EXPECT_GE(standing, 2);
}

}  // namespace
