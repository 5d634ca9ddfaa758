// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up with broken game folders: each copy of the built game is played by the scenario
// runner through the launcher, LOAD, SAVE, LOAD and EXIT. It must either play on or end with a
// message box that names what is missing, and never crash or hang.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include "ChildProcess.h"
#include "FolderDamage.h"
#include "scenario/ScenarioFiles.h"
#include "shell/MapCommands.h"
#include "store/MapTexts.h"
#include "support/StateJson.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using test_support::At;
using test_support::Text;

// Generous enough for a sanitizer build; the script's waits are virtual and cost no real time.
constexpr std::chrono::seconds kBrokenRunLimit{90};

// The script, with STATE standing for the folder that takes the state files.
constexpr const char* kScript =
    "launcher window\n"
    "state STATE/started.json\n"
    "click left 35 13\n"  // LOAD
    "wait 3000\n"
    "state STATE/loaded.json\n"
    "click left 59 13\n"  // SAVE
    "wait 3000\n"
    "state STATE/saved.json\n"
    "click left 35 13\n"  // LOAD again, from what the save left
    "wait 3000\n"
    "state STATE/reloaded.json\n"
    "click left 11 13\n"  // EXIT
    "wait 100\n"
    "state STATE/exited.json\n";

// Music on, so that the jukebox goes through the music folder during the start-up.
constexpr const char* kSettings = "[Settings]\nDisplayMode=0\nMusic=True\nVolume=50\nSounds=True\n";

bool IsTrue(const Json& v) {
    return v.is_boolean() && v.get<bool>();
}

class BrokenGameFolder : public testing::TestWithParam<FolderDamage> {
protected:
    void SetUp() override {
        auto work = shell::TempFolder::Create("tolvane-robust-");
        ASSERT_TRUE(work);
        work_.emplace(std::move(*work));
        game_ = work_->Path() / "game";
        states_ = work_->Path() / "states";
        const fs::path config = work_->Path() / "config";
        fs::create_directories(states_);
        fs::create_directories(game_);
        fs::create_directories(config / "Quenmar Tolvane");
        std::ofstream(config / "Quenmar Tolvane" / "settings.ini") << kSettings;
        ASSERT_TRUE(shell::CopyGameFolder(TOLVANE_GAME_DIR, game_))
            << "cannot copy " << TOLVANE_GAME_DIR << "; build the tolvane target first";
        GetParam().apply(game_);

        std::string script = kScript;
        for (auto at = script.find("STATE"); at != std::string::npos; at = script.find("STATE")) {
            script.replace(at, 5, states_.string());
        }
        std::ofstream(work_->Path() / "play.scn") << script;

        log_ = work_->Path() / "runner.log";
        outcome_ = RunChild({TOLVANE_SCENARIO_RUNNER, (work_->Path() / "play.scn").string(),
                             "--game-dir", game_.string(), "--config-dir", config.string()},
                            log_, kBrokenRunLimit);
    }

    // The runner's output, for failure messages.
    std::string Log() const {
        return "runner output:\n" + test_support::ReadFile(log_).value_or("");
    }

    std::optional<Json> State(const char* name) const {
        return test_support::ReadStateFile(states_ / (std::string(name) + ".json"));
    }

    // The game still runs, shows no message box and has its timers going again.
    void ExpectRunning(const Json& s, const char* when) const {
        SCOPED_TRACE(when);
        EXPECT_TRUE(IsTrue(At(s, "running")));
        EXPECT_TRUE(At(s, "exit_status").is_null());
        EXPECT_TRUE(At(s, "message_box").is_null()) << Text(At(s, "message_box"));
        EXPECT_TRUE(At(s, "balance").is_number_integer());
        EXPECT_TRUE(At(s, "date").is_string());
        const Json& timers = At(s, "timers");
        EXPECT_TRUE(IsTrue(At(timers, "tmrRender")));
        EXPECT_TRUE(IsTrue(At(timers, "tmr10")));
        EXPECT_TRUE(IsTrue(At(timers, "tmrDate")));
    }

    std::optional<shell::TempFolder> work_;
    fs::path game_, states_, log_;
    ChildOutcome outcome_;
};

TEST_P(BrokenGameFolder, PlaysOnOrSaysWhatIsMissing) {
    const FolderDamage& damage = GetParam();
    ASSERT_TRUE(outcome_.started) << "cannot start " << TOLVANE_SCENARIO_RUNNER;
    ASSERT_FALSE(outcome_.timedOut) << "the game " << Describe(outcome_) << "\n" << Log();
    ASSERT_FALSE(outcome_.signaled) << "the game " << Describe(outcome_) << "\n" << Log();

    const auto started = State("started");
    ASSERT_TRUE(started) << "no state after the launcher's Start\n" << Log();

    if (damage.outcome == Outcome::Refuses) {
        EXPECT_FALSE(IsTrue(At(*started, "running")));
        const Json& status = At(*started, "exit_status");
        ASSERT_TRUE(status.is_number_integer()) << Text(status);
        EXPECT_NE(status.get<std::int64_t>(), 0);
        const Json& box = At(*started, "message_box");
        ASSERT_TRUE(box.is_object()) << "the start-up ended without a message box";
        EXPECT_NE(Text(At(box, "text")).find(damage.named), std::string::npos)
            << "the message box does not name " << damage.named << ": " << Text(At(box, "text"));
        EXPECT_FALSE(Text(At(box, "title")).empty());
        // With no main window the script cannot go on to LOAD: the runner stops there.
        EXPECT_EQ(outcome_.exitStatus, 2) << Describe(outcome_) << "\n" << Log();
        EXPECT_FALSE(State("loaded"));
        return;
    }

    EXPECT_EQ(outcome_.exitStatus, 0) << Describe(outcome_) << "\n" << Log();
    ExpectRunning(*started, "after Start");
    // The start opens the town the store holds, or a new one.
    EXPECT_EQ(At(*started, "balance"),
              Json(damage.loadedBalance != 0 ? damage.loadedBalance : 200000));
    const Json& progress = At(*started, "startup_progress");
    EXPECT_EQ(At(progress, "value"), At(progress, "max"));
    EXPECT_TRUE(At(*started, "launcher").is_null());

    const std::string afterLoad =
        damage.afterLoad.empty() ? std::string(shell::kMapLoadingText) : damage.afterLoad;
    const std::string afterSave =
        damage.afterSave.empty() ? std::string(store::kMapSavedText) : damage.afterSave;
    const std::string afterReload =
        damage.saveRepairs ? std::string(shell::kMapLoadingText) : afterLoad;
    const struct {
        const char* name;
        const std::string& message;
    } steps[] = {{"loaded", afterLoad}, {"saved", afterSave}, {"reloaded", afterReload}};
    for (const auto& step : steps) {
        const auto s = State(step.name);
        ASSERT_TRUE(s) << "no state " << step.name << "\n" << Log();
        ExpectRunning(*s, step.name);
        EXPECT_EQ(Text(At(*s, "message")), step.message) << step.name;
    }
    if (damage.loadedBalance != 0) {
        EXPECT_EQ(At(*State("loaded"), "balance"), Json(damage.loadedBalance));
    }

    const auto exited = State("exited");
    ASSERT_TRUE(exited) << Log();
    EXPECT_FALSE(IsTrue(At(*exited, "running")));
    EXPECT_EQ(At(*exited, "exit_status"), Json(0));
    EXPECT_TRUE(At(*exited, "message_box").is_null()) << Text(At(*exited, "message_box"));
}

INSTANTIATE_TEST_SUITE_P(Startup, BrokenGameFolder, testing::ValuesIn(AllFolderDamages()),
                         [](const testing::TestParamInfo<FolderDamage>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace robustness
