// SPDX-License-Identifier: GPL-3.0-or-later
// Several saves into one store at once, and what crashed saves leave: each save writes a file of
// its own, removes only abandoned files, and says "saved" only for the map the store then holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/FileDescriptor.h"
#include "store/MapStore.h"
#include "store/SaveCopy.h"
#include "support/TestFiles.h"

namespace {

using storetest::ScratchDir;

std::set<std::string> FileNames(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Four threads (each with its own open files and locks, as separate games have) save four
// different maps into one store as fast as they can. Every save must work, the store must load
// at every moment, and afterwards it holds one of the four maps whole.
TEST(ConcurrentSave, ManySaversLeaveOneWholeMap) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    constexpr int kSavers = 4;
    constexpr int kRounds = 40;
    std::atomic<int> failed{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> savers;
    for (int saver = 0; saver < kSavers; ++saver) {
        savers.emplace_back([&, saver] {
            const world::GameState world = storetest::SampleWorld();
            for (int round = 0; round < kRounds; ++round) {
                // The balance names the saver: the map in the store tells whose it is.
                store::SaveResult saved = store::StoreMap(
                    store, storetest::WithBalanceAndDate(world, 1000 + saver, storetest::kSaveDay));
                if (!saved.Ok()) {
                    ADD_FAILURE() << "saver " << saver << ": " << saved.Detail;
                    ++failed;
                }
            }
        });
    }
    // A reader meanwhile: the store's name always leads to a whole map.
    std::thread reader([&] {
        while (!done) {
            store::LoadResult loaded = store::LoadMap(store);
            if (loaded.Outcome != store::StoreOutcome::Done &&
                loaded.Outcome != store::StoreOutcome::NoMap) {
                ADD_FAILURE() << "the store did not load during the saves: " << loaded.Detail;
                return;
            }
        }
    });
    for (auto& t : savers) {
        t.join();
    }
    done = true;
    reader.join();
    EXPECT_EQ(failed, 0);
    store::LoadResult loaded = store::LoadMap(store);
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    EXPECT_GE(loaded.Map->Balance, 1000);
    EXPECT_LT(loaded.Map->Balance, 1000 + kSavers);
    EXPECT_EQ(loaded.Map->Buildings.Count(), 4u);
    EXPECT_EQ(FileNames(dir.path()), std::set<std::string>{"map.mdb"});
}

// What a crash leaves, and what a save may remove.
TEST(ConcurrentSave, RemovesOnlyAbandonedCopies) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    // A crashed save's file and journal: no game holds their lock.
    std::ofstream(dir / "map.bck-Ab3xYz") << "half a copy";
    std::ofstream(dir / "map.bck-Ab3xYz-journal") << "a journal that must not be played back";
    // A journal whose file is gone already.
    std::ofstream(dir / "map.bck-Qq9Qq9-journal") << "an orphan";
    // Another game's save, under way: its file is locked.
    std::ofstream(dir / "map.bck-Busy01") << "being written";
    platform::FileDescriptor busy(::open((dir / "map.bck-Busy01").c_str(), O_RDONLY));
    ASSERT_EQ(::flock(busy.Get(), LOCK_EX), 0);
    // Not a save's file at all: the player's own files, and the fixed name of older versions.
    std::ofstream(dir / "map.bck") << "not this game's to remove";
    std::ofstream(dir / "map.bck-notes.txt") << "the player's";

    store::SaveResult saved = store::StoreMap(
        store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1, storetest::kSaveDay));
    ASSERT_TRUE(saved.Ok()) << saved.Detail;
    EXPECT_EQ(FileNames(dir.path()),
              (std::set<std::string>{"map.bck", "map.bck-Busy01", "map.bck-notes.txt", "map.mdb"}));
    EXPECT_EQ(test_support::ReadFile(dir / "map.bck-Busy01").value_or(""), "being written");
    EXPECT_EQ(store::LoadMap(store).Outcome, store::StoreOutcome::Done);
}

// An empty file where the store should be (a save of an older version cut short) holds no map
// to lose: a save puts a working store back instead of failing for ever.
TEST(ConcurrentSave, EmptyStoreFileIsReplaced) {
    ScratchDir dir;
    std::ofstream(dir / "map.mdb").close();
    EXPECT_EQ(store::LoadMap(dir / "map.mdb").Outcome, store::StoreOutcome::Damaged);
    store::SaveResult saved = store::StoreMap(
        dir / "map.mdb",
        storetest::WithBalanceAndDate(storetest::SampleWorld(), 7, storetest::kSaveDay));
    ASSERT_TRUE(saved.Ok()) << saved.Detail;
    store::LoadResult loaded = store::LoadMap(dir / "map.mdb");
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    EXPECT_EQ(loaded.Map->Balance, 7);
}

// A save waits for another game's save into the same folder instead of interleaving with it.
TEST(ConcurrentSave, WaitsForAnotherGamesSave) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    platform::FileDescriptor folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY));
    ASSERT_EQ(::flock(folder.Get(), LOCK_EX), 0);
    std::atomic<bool> finished{false};
    store::SaveResult saved;
    std::thread saver([&] {
        saved = store::StoreMap(
            store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 3, storetest::kSaveDay));
        finished = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(finished) << "the save did not wait for the folder's lock";
    ASSERT_EQ(::flock(folder.Get(), LOCK_UN), 0);
    saver.join();
    EXPECT_TRUE(saved.Ok()) << saved.Detail;
    EXPECT_EQ(store::LoadMap(store).Map->Balance, 3);
}

}  // namespace
