// SPDX-License-Identifier: GPL-3.0-or-later
// Faults during a save: a crash at any point, a read-only store, a full disk, a vanished file.
// Each runs in a forked child, so the kill or the limit cannot touch the test process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "KillingVfs.h"
#include "StoreTestSupport.h"
#include "store/MapStore.h"
#include "store/MapTexts.h"
#include "support/TestFiles.h"
#include "world/Invariants.h"

namespace {

using storetest::ScratchDir;

// Runs `body` in a child process; returns its wait status.
int InChild(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Which of the two maps the store holds; fails the test for anything else.
enum class Held { Small, Full, Neither };

Held LoadAndIdentify(const std::filesystem::path& store) {
    store::LoadResult loaded = store::LoadMap(store);
    if (!loaded.Map) {
        ADD_FAILURE() << "store does not load: " << loaded.Detail;
        return Held::Neither;
    }
    const world::GameState& s = *loaded.Map;
    EXPECT_TRUE(world::CheckInvariants(s).empty());
    if (loaded.Map->Balance == 1 && s.Buildings.Count() == 4 && s.PropCount.Value == 57) {
        return Held::Small;
    }
    world::GameState full = storetest::FullWorld();
    if (loaded.Map->Balance == 2 && s.Buildings.Count() == full.Buildings.Count() &&
        s.CellList == full.CellList && s.PropCount == full.PropCount) {
        return Held::Full;
    }
    ADD_FAILURE() << "store holds a mixed map: " << s.Buildings.Count() << " objects";
    return Held::Neither;
}

TEST(MapSaveFault, KilledAtAnyPointLeavesOldOrNewMap) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    const world::GameState small = storetest::SampleWorld();
    const world::GameState full = storetest::FullWorld();
    ASSERT_TRUE(
        store::StoreMap(store, storetest::WithBalanceAndDate(small, 1, storetest::kSaveDay)).Ok());

    // How many file operations one whole save with compaction makes, in each direction.
    auto countOperations = [&](const world::GameState& to, std::int32_t balance) {
        int status = InChild([&] {
            storetest::InstallKillingVfs(0);
            store::StoreMap(store, storetest::WithBalanceAndDate(to, balance, storetest::kSaveDay));
            return static_cast<int>(std::min(storetest::CountedFileOperations(), 255L));
        });
        EXPECT_TRUE(WIFEXITED(status));
        return static_cast<long>(WEXITSTATUS(status));
    };
    const long toFullOperations = countOperations(full, 2);
    ASSERT_EQ(LoadAndIdentify(store), Held::Full);
    const long toSmallOperations = countOperations(small, 1);
    ASSERT_EQ(LoadAndIdentify(store), Held::Small);
    ASSERT_GT(toFullOperations, 5);
    ASSERT_GT(toSmallOperations, 5);
    ASSERT_LT(std::max(toFullOperations, toSmallOperations), 255) << "raise the count's limit";

    // Every file operation SQLite makes goes into the new file beside the store; only the
    // final rename, which SQLite does not see, puts it in place. So a save killed at any of
    // them leaves the old file byte for byte, and a save that runs to its end the new map.
    std::mt19937 random(1234);
    Held held = Held::Small;
    int killed = 0;
    int changed = 0;
    for (int round = 0; round < 30; ++round) {
        bool toFull = held != Held::Full;
        long ops = toFull ? toFullOperations : toSmallOperations;
        // One round in four runs to the end.
        long killAt =
            round % 4 == 3 ? ops + 1 : std::uniform_int_distribution<long>(1, ops)(random);
        const std::string before = test_support::ReadFile(store).value_or("");
        int status = InChild([&] {
            storetest::InstallKillingVfs(killAt);
            return store::StoreMap(
                       store, storetest::WithBalanceAndDate(toFull ? full : small, toFull ? 2 : 1,
                                                            storetest::kSaveDay))
                           .Ok()
                       ? 0
                       : 1;
        });
        bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (wasKilled) {
            ++killed;
            EXPECT_EQ(test_support::ReadFile(store).value_or(""), before)
                << "round " << round << ", killed at " << killAt;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        Held now = LoadAndIdentify(store);
        ASSERT_NE(now, Held::Neither) << "round " << round << ", killed at " << killAt;
        EXPECT_EQ(now == held, wasKilled) << "round " << round << ", killed at " << killAt;
        changed += now != held ? 1 : 0;
        held = now;
    }
    EXPECT_GT(changed, 0);
    EXPECT_GT(killed, 20);

    // Killed at the first or the last operation SQLite makes: the old map; not killed: the new.
    for (long which : {0, 1, 2}) {
        bool toFull = held != Held::Full;
        long ops = toFull ? toFullOperations : toSmallOperations;
        InChild([&] {
            storetest::InstallKillingVfs(which == 0 ? 1 : which == 1 ? ops : ops + 1);
            store::StoreMap(store, storetest::WithBalanceAndDate(
                                       toFull ? full : small, toFull ? 2 : 1, storetest::kSaveDay));
            return 0;
        });
        Held now = LoadAndIdentify(store);
        EXPECT_EQ(now == held, which != 2) << which;
        held = now;
    }
    // After all that, a normal save still works and cleans up any copy left behind.
    ASSERT_TRUE(
        store::StoreMap(store, storetest::WithBalanceAndDate(small, 1, storetest::kSaveDay)).Ok());
    EXPECT_EQ(LoadAndIdentify(store), Held::Small);
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck-journal"));
    // Whatever the killed saves left of their own files is gone too.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "map.mdb");
    }
}

TEST(MapSaveFault, FullDiskKeepsTheOldMap) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1,
                                                                     storetest::kSaveDay))
                    .Ok());
    auto size = std::filesystem::file_size(store);
    int status = InChild([&] {
        signal(SIGXFSZ, SIG_IGN);  // writes past the limit fail with EFBIG instead
        rlimit limit{size + 1024, size + 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        store::SaveResult r = store::StoreMap(
            store, storetest::WithBalanceAndDate(storetest::FullWorld(), 2, storetest::kSaveDay));
        return r.Outcome == store::StoreOutcome::Failed && r.Message == store::kMapSaveFailedText
                   ? 0
                   : 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must fail with the failure message";
    EXPECT_EQ(LoadAndIdentify(store), Held::Small);
}

TEST(MapSaveFault, ReadOnlyStoreKeepsTheOldMap) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1,
                                                                     storetest::kSaveDay))
                    .Ok());
    chmod(dir.path().c_str(), 0777);
    chmod(store.c_str(), 0444);
    int status = InChild([&] {
        // Root writes any file: the save runs as an ordinary user instead.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            return 2;
        }
        store::SaveResult r = store::StoreMap(
            store, storetest::WithBalanceAndDate(storetest::FullWorld(), 2, storetest::kSaveDay));
        if (r.Outcome != store::StoreOutcome::Failed || r.Message != store::kMapSaveFailedText) {
            return 1;
        }
        // Loading a read-only store works.
        return store::LoadMap(store).Outcome == store::StoreOutcome::Done ? 0 : 3;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(LoadAndIdentify(store), Held::Small);
}

TEST(MapSaveFault, WorldThatWouldNotLoadBackIsNotStored) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1,
                                                                     storetest::kSaveDay))
                    .Ok());
    world::GameState broken = storetest::FullWorld();
    broken.CellList->pop_back();
    store::SaveResult r =
        store::StoreMap(store, storetest::WithBalanceAndDate(broken, 2, storetest::kSaveDay));
    EXPECT_EQ(r.Outcome, store::StoreOutcome::Failed);
    EXPECT_EQ(r.Message, store::kMapSaveFailedText);
    EXPECT_EQ(LoadAndIdentify(store), Held::Small);
}

TEST(MapSaveFault, VanishedStoreIsReportedMissingAndNotCreated) {
    ScratchDir dir;
    auto store = dir / "map.mdb";
    store::SaveResult saved = store::StoreMap(
        store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1, storetest::kSaveDay));
    EXPECT_EQ(saved.Outcome, store::StoreOutcome::Missing);
    EXPECT_EQ(saved.Message, store::kMapMissingText);
    store::LoadResult loaded = store::LoadMap(store);
    EXPECT_EQ(loaded.Outcome, store::StoreOutcome::Missing);
    EXPECT_EQ(loaded.Message, store::kMapMissingText);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
