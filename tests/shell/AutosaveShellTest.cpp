// SPDX-License-Identifier: GPL-3.0-or-later
// Autosaves in play: after the interval and only for a changed town, the newest kept, never
// over the town's store; before the game ends by SIGTERM or SIGHUP; a failed one told once in
// the ticker; and the offer to continue from one at the next start.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "PlayerFixture.h"
#include "store/Autosave.h"
#include "store/MapCodec.h"
#include "store/MapStore.h"
#include "store/StoreContent.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;

class AutosaveShellTest : public PlayerFixture {
protected:
    std::vector<store::AutosaveInfo> Autosaves() const {
        return store::ListAutosaves(program_->Towns(), program_->MapStore());
    }
    void SaveTown() {
        Click(59, 13);  // SAVE
        ASSERT_FALSE(main_->MapChanged());
    }
};

TEST_F(AutosaveShellTest, WrittenAfterTheIntervalOnlyWhenTheTownChanged) {
    Start();
    SaveTown();
    main_->SetPaused(true);  // no day passes: nothing changes by itself
    const auto store = store::ReadStoreContent(program_->MapStore());
    AdvanceMinutes(4);
    EXPECT_TRUE(Autosaves().empty()) << "an unchanged town is not autosaved";

    for (int round = 1; round <= 4; ++round) {
        Build(128 * round, 64 * round);
        AdvanceMinutes(3);
        const auto written = Autosaves();
        ASSERT_EQ(written.size(), static_cast<std::size_t>(std::min(round, 3))) << round;
        // The newest holds every building so far.
        const store::LoadResult newest = store::LoadMap(written.front().path);
        ASSERT_TRUE(newest.Map);
        EXPECT_EQ(newest.Map->Buildings.Count(), static_cast<std::size_t>(round));
        EXPECT_EQ(store::ReadStoreContent(program_->MapStore()), store) << "the store is untouched";
    }
    EXPECT_TRUE(main_->MapChanged()) << "an autosave is no save";
}

TEST_F(AutosaveShellTest, AZeroIntervalTurnsAutosavesOff) {
    StoreSetting("AutosaveMinutes", "0");
    Start();
    Build(128, 64);
    AdvanceMinutes(10);
    EXPECT_TRUE(Autosaves().empty());
}

class AutosaveOnSignalTest : public AutosaveShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutosaveOnSignalTest, TheSystemEndingTheGameWritesAnAutosave) {
    Start();
    Build(128, 64);
    raise(GetParam());
    program_->Loop().ProcessPending();
    Settle();
    EXPECT_TRUE(program_->Ended());
    const auto written = Autosaves();
    ASSERT_EQ(written.size(), 1u);
    const store::LoadResult autosave = store::LoadMap(written.front().path);
    ASSERT_TRUE(autosave.Map);
    EXPECT_EQ(autosave.Map->Buildings.Count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Signals, AutosaveOnSignalTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

// Files may grow to this size only while it lives (writes beyond it fail as on a full disk).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    sighandler_t previous_ = SIG_DFL;
};

TEST_F(AutosaveShellTest, AFullDiskLeavesTheStoreAndOlderAutosavesAndSaysSoOnce) {
    Start();
    Build(128, 64);
    SaveTown();
    Build(256, 128);
    AdvanceMinutes(3);
    ASSERT_EQ(Autosaves().size(), 1u);
    const auto older = store::ReadStoreContent(Autosaves().front().path);
    const auto saved = store::ReadStoreContent(program_->MapStore());
    {
        const FileSizeLimit full(2048);
        Build(384, 192);
        AdvanceMinutes(3);
        Build(512, 256);
        AdvanceMinutes(3);
    }
    const auto written = Autosaves();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(store::ReadStoreContent(written.front().path), older);
    EXPECT_EQ(store::ReadStoreContent(program_->MapStore()), saved);
    int told = 0;
    for (const std::string& line : main_->TickerLines()) {
        told += line.find("could not be autosaved") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(told, 1);
    for (const auto& entry : fs::directory_iterator(written.front().path.parent_path())) {
        EXPECT_EQ(entry.path().extension(), ".mdb") << entry.path() << " was left behind";
    }
    // With room again the next autosave is written.
    AdvanceMinutes(3);
    EXPECT_EQ(Autosaves().size(), 2u);
}

TEST_F(AutosaveShellTest, AtTheNextStartTheNewerAutosaveIsOfferedAndEnterContinues) {
    Start();
    SaveTown();
    Build(128, 64);
    AdvanceMinutes(3);
    ASSERT_EQ(Autosaves().size(), 1u);
    Restart();
    ASSERT_TRUE(main_->Question().Open());
    EXPECT_NE(main_->Question().Text().find("Continue from the autosave of"), std::string::npos);
    EXPECT_EQ(main_->State().Buildings.Count(), 0u) << "the saved town shows behind the question";
    Key(platform::keys::Return);
    EXPECT_EQ(main_->State().Buildings.Count(), 1u);
    EXPECT_TRUE(main_->MapChanged()) << "unsaved until SAVE";
}

TEST_F(AutosaveShellTest, OpenTheSavedTownKeepsTheStoreAndTheAutosave) {
    Start();
    SaveTown();
    Build(128, 64);
    AdvanceMinutes(3);
    Restart();
    ASSERT_TRUE(main_->Question().Open());
    Answer("Open the saved town");
    EXPECT_EQ(main_->State().Buildings.Count(), 0u);
    EXPECT_FALSE(main_->MapChanged());
    EXPECT_EQ(Autosaves().size(), 1u);
}

// A game killed without warning loses at most the autosave interval: the autosave holds the
// world exactly as it was when it was written.
TEST_F(AutosaveShellTest, AGameKilledLosesAtMostTheInterval) {
    const fs::path expected = config_.Path() / "expected.mdb";
    const fs::path ready = config_.Path() / "ready";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        MakeProgram();
        Start();
        for (int i = 1; i <= 5; ++i) {
            Build(128 * i, 64 * i);
            AdvanceMinutes(1);  // several minutes of play, autosaved at the third
        }
        // The world as the autosave of minute 3 holds it is lost by nothing but this test's
        // own copy, written beside it.
        const auto written = store::ListAutosaves(program_->Towns(), program_->MapStore());
        if (written.size() == 1) {
            fs::copy_file(written.front().path, expected);
        }
        test_support::WriteFile(ready, "1");
        for (;;) {
            pause();
        }
    }
    for (int i = 0; i < 600 && !fs::exists(ready); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(expected)) << "the killed game wrote no autosave";

    MakeProgram();
    Start();
    ASSERT_TRUE(main_->Question().Open());
    Key(platform::keys::Return);  // Continue
    const store::LoadResult autosaved = store::LoadMap(expected);
    ASSERT_TRUE(autosaved.Map);
    store::MapRecords now = store::EncodeMap(main_->State());
    store::MapRecords then = store::EncodeMap(*autosaved.Map);
    // The day under way when the question was answered may have ended since.
    ASSERT_TRUE(now.Information && then.Information);
    now.Information->CurrentDate.clear();
    then.Information->CurrentDate.clear();
    EXPECT_EQ(now, then);
    EXPECT_GE(main_->State().Buildings.Count(), 3u);
}

}  // namespace
}  // namespace shell::testing
