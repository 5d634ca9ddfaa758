// SPDX-License-Identifier: GPL-3.0-or-later
// Scenario scripts whose pictures are checked against golden ones, pixel for pixel
// (TOLVANE_UPDATE_GOLDEN=1 rewrites them), and whose state reports hold nested values.
#include <gtest/gtest.h>

#include <string>

#include "playthrough/PlaythroughRun.h"
#include "support/GoldenImage.h"
#include "support/StateJson.h"

namespace {

using Json = nlohmann::ordered_json;
using test_support::At;

std::filesystem::path ScenarioFile(const std::string& name) {
    return std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests" / "scenarios" / name;
}

TEST(MapOverviewScenario, ShowsTheTownInItsKindsColoursAndTheViewAndOpensAndCloses) {
    const playthrough::RunFolders folders;
    ASSERT_EQ(playthrough::Play(folders, ScenarioFile("map_overview.scn")), 0)
        << test_support::ReadFile(folders.Out() / "map_overview.log").value_or("");
    test_support::ExpectGolden(folders.Out() / "overview.png", ScenarioFile("golden/overview.png"));

    const auto open = playthrough::ReadState(folders, "overview_open");
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(At(*open, "windows").size(), 9u);  // the eight tool windows and frmSplash
    const Json& map = At(At(*open, "windows"), "WndMap");
    EXPECT_EQ(At(map, "visible"), Json(true));
    EXPECT_EQ(At(map, "w"), Json(168));
    EXPECT_EQ(At(map, "h"), Json(102));
    EXPECT_EQ(At(*open, "question"), Json());

    const auto closed = playthrough::ReadState(folders, "overview_closed");
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(At(At(At(*closed, "windows"), "WndMap"), "visible"), Json(false));
}

// The finance window of a played town: its picture, and the accounts and forecast the state
// reports, which must add up with the bookings they come from.
TEST(FinancesScenario, ShowsAPlayedTownsAccountsAndOpensByKeyAndByTheBalance) {
    const playthrough::RunFolders folders;
    ASSERT_EQ(playthrough::Play(folders, ScenarioFile("finances.scn")), 0)
        << test_support::ReadFile(folders.Out() / "finances.log").value_or("");
    test_support::ExpectGolden(folders.Out() / "finances.png", ScenarioFile("golden/finances.png"));

    const auto shown = playthrough::ReadState(folders, "finances");
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(At(At(At(*shown, "windows"), "WndFinances"), "visible"), Json(true));
    const Json& finances = At(*shown, "finances");
    const Json& months = At(finances, "months");
    ASSERT_EQ(months.size(), 3u);  // January to March 2005, newest first
    EXPECT_EQ(At(months[0], "month"), Json("2005-03"));
    EXPECT_EQ(At(months[2], "month"), Json("2005-01"));
    for (std::size_t i = 0; i < months.size(); ++i) {
        const Json& m = months[i];
        std::int64_t sum = 0;
        for (const char* kind : {"construction", "roads", "blasting", "tax_houses", "tax_offices",
                                 "tax_parks", "upkeep"}) {
            sum += At(m, kind).get<std::int64_t>();
        }
        EXPECT_EQ(At(m, "net").get<std::int64_t>(), sum);
        // Each month's balance follows from the one before; the town began with Rs. 200,000.
        const std::int64_t before =
            i + 1 < months.size() ? At(months[i + 1], "balance_end").get<std::int64_t>() : 200000;
        EXPECT_EQ(before + sum, At(m, "balance_end").get<std::int64_t>());
    }
    const Json& january = months[2];
    EXPECT_LT(At(january, "construction").get<std::int64_t>(), 0);
    EXPECT_LT(At(january, "roads").get<std::int64_t>(), 0);
    EXPECT_LT(At(january, "blasting").get<std::int64_t>(), 0);
    EXPECT_EQ(At(months[0], "balance_end"), At(*shown, "balance"));
    const Json& forecast = At(finances, "forecast");
    EXPECT_GT(At(forecast, "tax_30_days").get<std::int64_t>(), 0);
    EXPECT_LT(At(forecast, "upkeep_30_days").get<std::int64_t>(), 0);
    EXPECT_GT(At(forecast, "tax_when_complete").get<std::int64_t>(), 0);  // the new cottage
    EXPECT_EQ(At(forecast, "months_left"), Json());

    const auto closed = playthrough::ReadState(folders, "finances_closed");
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(At(At(At(*closed, "windows"), "WndFinances"), "visible"), Json(false));
    const auto clicked = playthrough::ReadState(folders, "finances_click");
    ASSERT_TRUE(clicked.has_value());
    EXPECT_EQ(At(At(At(*clicked, "windows"), "WndFinances"), "visible"), Json(true));
}

}  // namespace
