// SPDX-License-Identifier: GPL-3.0-or-later
// Scenario scripts whose pictures are checked against golden ones, pixel for pixel
// (TOLVANE_UPDATE_GOLDEN=1 rewrites them), and whose state reports hold nested values.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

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
    EXPECT_EQ(At(*open, "windows").size(), 10u);  // the nine tool windows and frmSplash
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

// Whether the view part of a shot of the main window (below the toolbar, above the status
// bar) shows the map picture from the view origin; what differs, if anything.
std::optional<std::string> ViewDiffersFromMap(const platform::Surface& shot,
                                              const platform::Surface& map, int originX,
                                              int originY) {
    constexpr int kViewTop = 26, kViewBottom = 480 - 18;
    for (int y = kViewTop; y < kViewBottom; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (shot.GetPixel(x, y) != map.GetPixel(originX + x, originY + y - kViewTop)) {
                return "window pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                       ") at view origin (" + std::to_string(originX) + ", " +
                       std::to_string(originY) + ")";
            }
        }
    }
    return std::nullopt;
}

TEST(PicturesScenario, F12SavesTheWindowAsShownAndShiftF12TheWholeMap) {
    const playthrough::RunFolders folders;
    ASSERT_EQ(playthrough::Play(folders, ScenarioFile("pictures.scn")), 0)
        << test_support::ReadFile(folders.Out() / "pictures.log").value_or("");
    const auto window = playthrough::ReadState(folders, "window_picture");
    const auto map = playthrough::ReadState(folders, "map_picture");
    ASSERT_TRUE(window.has_value() && map.has_value());
    ASSERT_EQ(At(*window, "pictures").size(), 1u);
    ASSERT_EQ(At(*map, "pictures").size(), 2u);
    const std::filesystem::path windowFile = At(*map, "pictures")[0].get<std::string>();
    const std::filesystem::path mapFile = At(*map, "pictures")[1].get<std::string>();
    EXPECT_EQ(windowFile.parent_path(), folders.Out() / "pictures" / "Tolvane");
    EXPECT_EQ(At(*map, "ticker_lines").back(), Json("Picture saved: " + mapFile.string()));

    // The window's picture is what the runner's shot shows.
    EXPECT_EQ(test_support::PictureDifference(windowFile, folders.Out() / "window.png"),
              std::nullopt);

    // The whole map, 1280 x 640, is what the view shows wherever it is.
    const auto mapPicture = platform::Surface::LoadFile(mapFile.string());
    ASSERT_TRUE(mapPicture.has_value());
    EXPECT_EQ(mapPicture->Width(), 1280);
    EXPECT_EQ(mapPicture->Height(), 640);
    std::set<std::pair<int, int>> origins;
    for (const char* view : {"view1", "view2", "view3"}) {
        const auto state = playthrough::ReadState(folders, view);
        ASSERT_TRUE(state.has_value());
        const int x = At(*state, "mX").get<int>(), y = At(*state, "mY").get<int>();
        origins.insert({x, y});
        const auto shot =
            platform::Surface::LoadFile((folders.Out() / (std::string(view) + ".png")).string());
        ASSERT_TRUE(shot.has_value());
        EXPECT_EQ(ViewDiffersFromMap(*shot, *mapPicture, x, y), std::nullopt) << view;
    }
    EXPECT_EQ(origins.size(), 3u);  // three different places
    EXPECT_TRUE(origins.contains({640, 186})) << "the far corner";
}

}  // namespace
