// SPDX-License-Identifier: GPL-3.0-or-later
// Autosaves: their names, rotation, the one offered after a crash, a full disk during one, and
// the worker that writes them off the game's thread.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>

#include "StoreTestSupport.h"
#include "store/Autosave.h"
#include "store/FolderLock.h"
#include "store/MapCodec.h"
#include "store/MapStore.h"
#include "store/Towns.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using storetest::ScratchDir;

const world::Date kAutosaveDay(2005, 6, 1);
// 2026-12-18T04:30:05Z
constexpr std::time_t kNow = 1797568205;

world::GameState Sample(std::int32_t balance, world::Date date = kAutosaveDay) {
    return storetest::WithBalanceAndDate(storetest::SampleWorld(), balance, date);
}

store::MapRecords Records(std::int32_t balance, world::Date date = kAutosaveDay) {
    return store::EncodeMap(Sample(balance, date));
}

// Sets a file's modification time to `seconds` after the epoch.
void SetModified(const fs::path& file, std::time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

// Every file below `folder` with its bytes.
std::map<fs::path, std::string> Snapshot(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path()] = test_support::ReadFile(entry.path()).value_or("");
        }
    }
    return files;
}

struct AutosaveFixture {
    ScratchDir dir;
    fs::path first = storetest::MakeEmptyStore(dir.path());
    store::TownPlaces places = store::TownPlacesBeside(first);

    store::AutosaveOutcome Write(std::int32_t balance, std::time_t now, int keep = 3,
                                 world::Date date = kAutosaveDay) const {
        return store::WriteAutosave(places, first, Records(balance, date), now, keep);
    }
};

TEST(Autosave, NamesTellWhenTheyWereWritten) {
    EXPECT_EQ(store::AutosaveFileName(kNow), "2026-12-18T04-30-05Z.mdb");
    EXPECT_EQ(store::AutosaveFileName(kNow, 2), "2026-12-18T04-30-05Z-2.mdb");
    AutosaveFixture f;
    ASSERT_TRUE(f.Write(1, kNow).ok);
    const store::AutosaveOutcome again = f.Write(2, kNow);
    ASSERT_TRUE(again.ok) << again.detail;
    EXPECT_EQ(again.path, f.places.autosaveFolder / ".first" / "2026-12-18T04-30-05Z-2.mdb");
    // Files not named as autosaves are no autosaves.
    const fs::path folder = f.places.autosaveFolder / ".first";
    for (const char* name :
         {"2026-12-18T04-30-05Z-1.mdb", "2026-12-18T04-30-05Z-02.mdb", "2026-02-31T04-30-05Z.mdb",
          "2026-12-18T04-30-05.mdb", "notes.txt", "map.bck-a1B2c3"}) {
        test_support::WriteFile(folder / name, "x");
    }
    const std::vector<store::AutosaveInfo> list = store::ListAutosaves(f.places, f.first);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].path, again.path);  // the later of one second first
    EXPECT_EQ(list[0].written, kNow);
    EXPECT_EQ(list[0].town, f.first);
    EXPECT_EQ(list[1].path, folder / "2026-12-18T04-30-05Z.mdb");
}

TEST(Autosave, RotationKeepsTheNewestAndNeverTouchesTheStore) {
    AutosaveFixture f;
    ASSERT_TRUE(store::StoreMap(f.first, Sample(100)).Ok());
    SetModified(f.first, 1'000'000'000);
    const std::string storeBytes = test_support::ReadFile(f.first).value_or("");
    for (int i = 0; i < 6; ++i) {
        const store::AutosaveOutcome written =
            f.Write(i, kNow + 60 * i, 3, kAutosaveDay.AddDays(i));
        ASSERT_TRUE(written.ok) << written.detail;
    }
    std::vector<store::AutosaveInfo> list = store::ListAutosaves(f.places, f.first);
    ASSERT_EQ(list.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].written, kNow + 60 * (5 - i));
        EXPECT_EQ(list[i].date, kAutosaveDay.AddDays(5 - i).ToIso());
        const store::LoadResult loaded = store::LoadMap(list[i].path);
        ASSERT_TRUE(loaded.Map) << loaded.Detail;
        EXPECT_EQ(loaded.Map->Balance, 5 - i);
    }
    // Fewer kept from now on; a clock set back still keeps the new one.
    const store::AutosaveOutcome early = f.Write(7, kNow - 3600, 2);
    ASSERT_TRUE(early.ok) << early.detail;
    list = store::ListAutosaves(f.places, f.first);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].written, kNow + 300);
    EXPECT_EQ(list[1].path, early.path);
    EXPECT_EQ(test_support::ReadFile(f.first).value_or(""), storeBytes);
    struct stat st {};
    ASSERT_EQ(::stat(f.first.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1'000'000'000);
    // Nothing but the autosaves is left in the folder.
    EXPECT_EQ(Snapshot(f.places.autosaveFolder).size(), 2u);
}

TEST(Autosave, OfferedOnlyWhenNewerAndDifferent) {
    AutosaveFixture f;
    const fs::path other = [&] {
        const store::TownResult made = store::CreateTown(f.places, "Other", Sample(5));
        EXPECT_TRUE(made.ok) << made.detail;
        return made.store;
    }();
    for (const fs::path& town : {f.first, other}) {
        SCOPED_TRACE(town.string());
        ASSERT_TRUE(store::StoreMap(town, Sample(5)).Ok());
        SetModified(town, 1'000'000'000);
        EXPECT_FALSE(store::RecoverableAutosave(f.places, town));  // none at all

        // The same town as the store: nothing to come back to.
        ASSERT_TRUE(store::WriteAutosave(f.places, town, Records(5), kNow, 3).ok);
        EXPECT_FALSE(store::RecoverableAutosave(f.places, town));

        // Another town, newer than the store: offered, with its time and date.
        const store::AutosaveOutcome changed =
            store::WriteAutosave(f.places, town, Records(6, kAutosaveDay.AddDays(9)), kNow + 60, 3);
        ASSERT_TRUE(changed.ok);
        const std::optional<store::AutosaveInfo> offered =
            store::RecoverableAutosave(f.places, town);
        ASSERT_TRUE(offered);
        EXPECT_EQ(offered->path, changed.path);
        EXPECT_EQ(offered->town, town);
        EXPECT_EQ(offered->written, kNow + 60);
        EXPECT_EQ(offered->date, kAutosaveDay.AddDays(9).ToIso());

        // The store saved after it: the store is the latest.
        SetModified(changed.path, 999'999'000);
        EXPECT_FALSE(store::RecoverableAutosave(f.places, town));
        SetModified(changed.path, 1'000'000'100);
        EXPECT_TRUE(store::RecoverableAutosave(f.places, town));
    }
    // A store never saved into differs from any autosave.
    ScratchDir empty;
    const fs::path never = storetest::MakeEmptyStore(empty.path());
    const store::TownPlaces places = store::TownPlacesBeside(never);
    SetModified(never, 1'000'000'000);
    ASSERT_TRUE(store::WriteAutosave(places, never, Records(1), kNow, 3).ok);
    EXPECT_TRUE(store::RecoverableAutosave(places, never));
}

TEST(Autosave, FullDiskLeavesTheStoreAndTheOlderAutosaves) {
    AutosaveFixture f;
    ASSERT_TRUE(store::StoreMap(f.first, Sample(1)).Ok());
    ASSERT_TRUE(f.Write(1, kNow).ok);
    ASSERT_TRUE(f.Write(2, kNow + 60).ok);
    const std::map<fs::path, std::string> before = Snapshot(f.dir.path());
    const std::uintmax_t limit = fs::file_size(f.first) + 1024;
    const world::GameState full =
        storetest::WithBalanceAndDate(storetest::FullWorld(), 3, kAutosaveDay);
    const store::MapRecords records = store::EncodeMap(full);

    // In a child, so that the limit cannot touch the test process.
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);  // writes past the limit fail with EFBIG instead
        const rlimit small{limit, limit};
        setrlimit(RLIMIT_FSIZE, &small);
        const store::AutosaveOutcome r =
            store::WriteAutosave(f.places, f.first, records, kNow + 120, 2);
        _exit(!r.ok && r.path.empty() && !r.detail.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the autosave must fail";
    // Byte for byte as before, and no file of the failed autosave left.
    EXPECT_EQ(Snapshot(f.dir.path()), before);

    // Room again: the next autosave works and rotation keeps two.
    const store::AutosaveOutcome next =
        store::WriteAutosave(f.places, f.first, records, kNow + 180, 2);
    ASSERT_TRUE(next.ok) << next.detail;
    EXPECT_EQ(store::ListAutosaves(f.places, f.first).size(), 2u);
}

TEST(Autosave, UnwritableFolderFailsWithoutThrowing) {
    AutosaveFixture f;
    // A file where the autosave folder should be.
    fs::create_directories(f.places.townsFolder);
    test_support::WriteFile(f.places.autosaveFolder, "in the way");
    const store::AutosaveOutcome r = f.Write(1, kNow);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.detail.empty());
    EXPECT_EQ(test_support::ReadFile(f.places.autosaveFolder), "in the way");
    // Records that would not load back are no autosave either.
    fs::remove(f.places.autosaveFolder);
    store::MapRecords broken = Records(1);
    broken.Information->CurrentDate = "never";
    EXPECT_FALSE(store::WriteAutosave(f.places, f.first, broken, kNow, 3).ok);
    EXPECT_TRUE(store::ListAutosaves(f.places, f.first).empty());
}

TEST(AutosaveWriter, WritesOnItsWorkerOneAtATime) {
    AutosaveFixture f;
    const fs::path folder = store::AutosaveFolderOf(f.places, f.first);
    fs::create_directories(folder);
    store::AutosaveWriter writer(f.places, 3);
    EXPECT_FALSE(writer.Busy());
    EXPECT_FALSE(writer.TakeFinished());
    const world::GameState world = Sample(7);
    {
        // While the folder is held, the worker waits and the writer stays busy.
        store::FolderLock held(folder, std::chrono::milliseconds(0));
        ASSERT_TRUE(writer.Start(world, f.first, kNow));
        EXPECT_TRUE(writer.Busy());
        EXPECT_FALSE(writer.Start(world, f.first, kNow + 1));
        EXPECT_FALSE(writer.TakeFinished());
    }
    writer.Wait();
    EXPECT_FALSE(writer.Busy());
    const std::optional<store::AutosaveOutcome> done = writer.TakeFinished();
    ASSERT_TRUE(done);
    ASSERT_TRUE(done->ok) << done->detail;
    EXPECT_EQ(done->path, folder / store::AutosaveFileName(kNow));
    EXPECT_FALSE(writer.TakeFinished());  // once only
    const store::LoadResult loaded = store::LoadMap(done->path);
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    EXPECT_EQ(loaded.Map->Balance, 7);

    // The keep count applies to the next writes.
    writer.SetKeep(1);
    ASSERT_TRUE(writer.Start(world, f.first, kNow + 60));
    writer.Wait();
    ASSERT_TRUE(writer.TakeFinished()->ok);
    EXPECT_EQ(store::ListAutosaves(f.places, f.first).size(), 1u);
}

TEST(AutosaveWriter, EndingWaitsForTheWriteUnderWay) {
    AutosaveFixture f;
    {
        store::AutosaveWriter writer(f.places, 3);
        ASSERT_TRUE(writer.Start(
            storetest::WithBalanceAndDate(storetest::FullWorld(), 8, kAutosaveDay), f.first, kNow));
    }
    const std::vector<store::AutosaveInfo> list = store::ListAutosaves(f.places, f.first);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].date, "2005-06-01");
}

}  // namespace
