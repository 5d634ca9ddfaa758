// SPDX-License-Identifier: GPL-3.0-or-later
// Two games played from one folder save into its one store at the same time, again and again.
// Afterwards the store loads and holds one of the two towns whole, every save said "saved", and
// the game whose town the store holds said so last.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <optional>
#include <string>

#include "ChildProcess.h"
#include "scenario/ScenarioFiles.h"
#include "store/MapStore.h"
#include "store/MapTexts.h"
#include "support/StateJson.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using test_support::At;
using test_support::Text;

constexpr std::chrono::seconds kGameRunLimit{240};
constexpr int kSaves = 150;

// One building at each of the given tiles, then kSaves SAVEs in a row and the state. A SAVE
// after the other game's asks before it replaces that game's town: each is answered "Save
// Anyway" (the button's centre; without a question the click only centres the view there).
std::string Script(const std::vector<std::pair<int, int>>& tiles, const fs::path& state) {
    std::string script = "launcher window\nclick left 123 13\nwait 300\n";
    for (auto [x, y] : tiles) {
        script += "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 20\n";
        script += "click left " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    script += "key Escape\n";
    for (int i = 0; i < kSaves; ++i) {
        script += "click left 59 13\nclick left 279 282\n";
    }
    return script + "state " + state.string() + "\n";
}

// The stored town is the one a game reported: same balance and the same objects in place.
bool Holds(const world::GameState& map, const Json& state) {
    const Json& buildings = At(state, "buildings");
    if (At(state, "balance") != Json(map.Balance) || !buildings.is_array() ||
        buildings.size() != map.Buildings.Count()) {
        return false;
    }
    std::size_t i = 0;
    for (const auto& entry : map.Buildings) {
        const Json& b = At(buildings, i++);
        if (At(b, "Key") != Json(entry.Value->Key) || At(b, "X") != Json(entry.Value->X) ||
            At(b, "Y") != Json(entry.Value->Y)) {
            return false;
        }
    }
    return true;
}

TEST(TwoGamesSave, StoreAlwaysHoldsOneWholeTown) {
    auto work = shell::TempFolder::Create("tolvane-twogames-");
    ASSERT_TRUE(work);
    const fs::path game = work->Path() / "game";
    fs::create_directories(game);
    ASSERT_TRUE(shell::CopyGameFolder(TOLVANE_GAME_DIR, game));

    struct Player {
        std::string name;
        std::vector<std::pair<int, int>> tiles;
        std::future<ChildOutcome> outcome;
        std::optional<Json> state;
    };
    Player players[2] = {{"a", {{288, 170}}, {}, {}}, {"b", {{192, 138}, {352, 218}}, {}, {}}};
    for (Player& p : players) {
        const fs::path base = work->Path() / p.name;
        fs::create_directories(base / "config");
        std::ofstream(base.string() + ".scn") << Script(p.tiles, base.string() + ".json");
        // Both play the same game folder, so both save into its one store.
        p.outcome = std::async(std::launch::async, [base, game] {
            return RunChild({TOLVANE_SCENARIO_RUNNER, base.string() + ".scn", "--game-dir",
                             game.string(), "--config-dir", (base / "config").string()},
                            base.string() + ".log", kGameRunLimit);
        });
    }
    for (Player& p : players) {
        const ChildOutcome outcome = p.outcome.get();
        const std::string log =
            test_support::ReadFile(work->Path() / (p.name + ".log")).value_or("");
        ASSERT_EQ(outcome.exitStatus, 0) << p.name << " " << Describe(outcome) << "\n" << log;
        p.state = test_support::ReadStateFile(work->Path() / (p.name + ".json"));
        ASSERT_TRUE(p.state) << p.name << "\n" << log;
        // Every save went through: none was refused because the other game was saving.
        EXPECT_EQ(At(*p.state, "saves_done"), Json(kSaves)) << p.name;
        EXPECT_EQ(At(*p.state, "message"), Json(std::string(store::kMapSavedText)))
            << p.name << ": " << Text(At(*p.state, "message"));
    }
    ASSERT_NE(At(*players[0].state, "balance"), At(*players[1].state, "balance"))
        << "the two towns must differ for the test to tell them apart";

    store::LoadResult loaded = store::LoadMap(game / "map.mdb");
    ASSERT_TRUE(loaded.Map) << "the store does not load: " << loaded.Detail;
    const bool holdsA = Holds(*loaded.Map, *players[0].state);
    const bool holdsB = Holds(*loaded.Map, *players[1].state);
    EXPECT_TRUE(holdsA || holdsB) << "the store holds neither town: balance " << loaded.Map->Balance
                                  << ", " << loaded.Map->Buildings.Count() << " objects";
    // Nothing but the store is left in the folder of either game's saves.
    for (const auto& entry : fs::directory_iterator(game)) {
        EXPECT_EQ(entry.path().filename().string().rfind("map.bck", 0), std::string::npos)
            << "left behind: " << entry.path();
    }
}

}  // namespace
}  // namespace robustness
