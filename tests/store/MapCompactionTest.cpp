// SPDX-License-Identifier: GPL-3.0-or-later
// Compaction: every save writes a fresh, compact file of its own ("map.bck-" and six
// characters), whatever the store held before. Failures leave the store untouched.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "StoreTestSupport.h"
#include "store/MapStore.h"
#include "store/MapTexts.h"
#include "store/SqliteDb.h"
#include "support/TestFiles.h"

namespace {

using storetest::ScratchDir;
using test_support::ReadFile;

// Fills the store with a large extra table and drops it again: the file keeps its size.
void Bloat(const std::filesystem::path& store) {
    store::SqliteDb db = store::SqliteDb::Open(store);
    db.Exec(
        "CREATE TABLE [Junk] (x); "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
        "INSERT INTO [Junk] SELECT randomblob(2000) FROM n; DROP TABLE [Junk]");
}

// A saved map bloated by other means shrinks at the next save of the same town.
TEST(MapCompaction, SavingAgainReplacesTheStoreAndShrinksIt) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 2,
                                                                     storetest::kSaveDay))
                    .Ok());
    Bloat(store);
    auto before = std::filesystem::file_size(store);

    store::SaveResult saved = store::StoreMap(
        store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 2, storetest::kSaveDay));
    ASSERT_TRUE(saved.Ok()) << saved.Detail;
    EXPECT_LT(std::filesystem::file_size(store) * 4, before);
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
    store::LoadResult loaded = store::LoadMap(store);
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    EXPECT_EQ(loaded.Map->Buildings.Count(), 4u);
}

TEST(MapCompaction, EverySaveWritesACompactStore) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    Bloat(store);
    auto before = std::filesystem::file_size(store);
    store::SaveResult saved = store::StoreMap(
        store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1, storetest::kSaveDay));
    ASSERT_TRUE(saved.Ok()) << saved.Detail;
    EXPECT_LT(std::filesystem::file_size(store) * 4, before);
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
}

// A crashed save's own file (no game holds its lock) goes with its journal; the fixed name
// "map.bck" of older versions is no save's own file any more and stays.
TEST(MapCompaction, StaleCopyFromAnEarlierRunIsReplaced) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    std::ofstream(dir / "map.bck-x1Y2z3") << "half a copy";
    std::ofstream(dir / "map.bck-x1Y2z3-journal") << "a journal that must not be played back";
    std::ofstream(dir / "map.bck") << "an older version's copy";
    store::SaveResult saved = store::StoreMap(
        store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1, storetest::kSaveDay));
    EXPECT_TRUE(saved.Ok()) << saved.Detail;
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck-x1Y2z3"));
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck-x1Y2z3-journal"));
    EXPECT_EQ(ReadFile(dir / "map.bck").value_or(""), "an older version's copy");
    EXPECT_EQ(store::LoadMap(store).Outcome, store::StoreOutcome::Done);
}

// The save cannot write its new file: it says so, and the store keeps every byte.
TEST(MapCompaction, BlockedCopyFailsTheSaveAndKeepsTheStore) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1,
                                                                     storetest::kSaveDay))
                    .Ok());
    const std::string before = ReadFile(store).value_or("");
    // In a child whose files may not grow at all, the new file can be made but not written.
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{0, 0};
        setrlimit(RLIMIT_FSIZE, &limit);
        store::SaveResult saved = store::StoreMap(
            store, storetest::WithBalanceAndDate(storetest::FullWorld(), 2, storetest::kSaveDay));
        // Nor does saving the stored town itself again get past it.
        const bool refused =
            !saved.Ok() && saved.Message == store::kMapSaveFailedText &&
            !store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1,
                                                                  storetest::kSaveDay))
                 .Ok();
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadFile(store).value_or(""), before);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "map.mdb") << "left behind";
    }
}

TEST(MapCompaction, MissingStoreIsLeftMissing) {
    ScratchDir dir;
    store::SaveResult saved = store::StoreMap(dir / "map.mdb", storetest::SampleWorld());
    EXPECT_EQ(saved.Outcome, store::StoreOutcome::Missing);
    EXPECT_EQ(saved.Message, store::kMapMissingText);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
