// Scenario scripts whose pictures are checked against golden ones, pixel for pixel
// (TOLVANE_UPDATE_GOLDEN=1 rewrites them), and whose state reports hold nested values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "playthrough/PlaythroughRun.h"

namespace {

using playthrough::At;
using shell::Json;

std::filesystem::path ScenarioFile(const std::string& name) {
    return std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests" / "scenarios" / name;
}

// The picture the script wrote against golden/<name>; a differing one is kept for a look.
void ExpectGolden(const playthrough::RunFolders& folders, const std::string& name) {
    const auto actual = folders.Out() / name;
    const auto golden = ScenarioFile("golden/" + name);
    ASSERT_TRUE(std::filesystem::exists(actual)) << actual;
    const char* update = std::getenv("TOLVANE_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(golden.parent_path());
        std::filesystem::copy_file(actual, golden,
                                   std::filesystem::copy_options::overwrite_existing);
        return;
    }
    if (const auto difference = playthrough::PictureDifference(actual, golden)) {
        const auto kept = std::filesystem::path(TOLVANE_BINARY_DIR) / "scenario-actual";
        std::filesystem::create_directories(kept);
        std::filesystem::copy_file(actual, kept / name,
                                   std::filesystem::copy_options::overwrite_existing);
        ADD_FAILURE() << name << ": " << *difference << " (kept in " << kept.string() << ")";
    }
}

TEST(MapOverviewScenario, ShowsTheTownInItsKindsColoursAndTheViewAndOpensAndCloses) {
    const playthrough::RunFolders folders;
    ASSERT_EQ(playthrough::Play(folders, ScenarioFile("map_overview.scn")), 0)
        << playthrough::ReadFile(folders.Out() / "map_overview.log").value_or("");
    ExpectGolden(folders, "overview.png");

    const auto open = playthrough::ReadState(folders, "overview_open");
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(At(*open, "windows").AsObject().size(), 8u);  // the seven tool windows and frmSplash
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
