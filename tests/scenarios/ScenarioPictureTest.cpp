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
    EXPECT_EQ(At(*open, "windows").size(), 8u);  // the seven tool windows and frmSplash
    const Json& map = At(At(*open, "windows"), "WndMap");
    EXPECT_EQ(At(map, "visible"), Json(true));
    EXPECT_EQ(At(map, "w"), Json(168));
    EXPECT_EQ(At(map, "h"), Json(102));
    EXPECT_EQ(At(*open, "question"), Json());

    const auto closed = playthrough::ReadState(folders, "overview_closed");
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(At(At(At(*closed, "windows"), "WndMap"), "visible"), Json(false));
}

}  // namespace
