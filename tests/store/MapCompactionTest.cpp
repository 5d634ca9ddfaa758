// Compaction: every save writes a fresh, compact file through "map.bck", whatever the store held
// before. Failures leave the store untouched.
#include <gtest/gtest.h>

#include <fstream>

#include "StoreTestSupport.h"
#include "store/MapStore.h"
#include "store/MapTexts.h"
#include "store/SqliteDb.h"
#include "support/TestFiles.h"

namespace {

using storetest::ScratchDir;
using test_support::ReadFile;

const world::Date kDay(2005, 4, 1);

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
    ASSERT_TRUE(
        store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 2, kDay))
            .Ok());
    Bloat(store);
    auto before = std::filesystem::file_size(store);

    store::SaveResult saved =
        store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 2, kDay));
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
    store::SaveResult saved =
        store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1, kDay));
    ASSERT_TRUE(saved.Ok()) << saved.Detail;
    EXPECT_LT(std::filesystem::file_size(store) * 4, before);
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
}

TEST(MapCompaction, StaleCopyFromAnEarlierRunIsReplaced) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    std::ofstream(dir / "map.bck") << "half a copy";
    std::ofstream(dir / "map.bck-journal") << "a journal that must not be played back";
    store::SaveResult saved =
        store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1, kDay));
    EXPECT_TRUE(saved.Ok()) << saved.Detail;
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck-journal"));
    EXPECT_EQ(store::LoadMap(store).Outcome, store::StoreOutcome::Done);
}

// The save cannot write its new file: it says so, and the store keeps every byte.
TEST(MapCompaction, BlockedCopyFailsTheSaveAndKeepsTheStore) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(
        store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1, kDay))
            .Ok());
    const std::string before = ReadFile(store).value_or("");
    // A folder in the copy's place cannot be removed or written over.
    std::filesystem::create_directories(dir / "map.bck" / "inside");
    store::SaveResult saved =
        store::StoreMap(store, storetest::WithBalanceAndDate(storetest::FullWorld(), 2, kDay));
    EXPECT_FALSE(saved.Ok());
    EXPECT_EQ(saved.Message, store::kMapSaveFailedText);
    EXPECT_EQ(ReadFile(store).value_or(""), before);
    // Nor does saving the stored town itself again get past the blocked copy.
    EXPECT_FALSE(
        store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1, kDay))
            .Ok());
    EXPECT_EQ(ReadFile(store).value_or(""), before);
}

TEST(MapCompaction, MissingStoreIsLeftMissing) {
    ScratchDir dir;
    store::SaveResult saved = store::StoreMap(dir / "map.mdb", storetest::SampleWorld());
    EXPECT_EQ(saved.Outcome, store::StoreOutcome::Missing);
    EXPECT_EQ(saved.Message, store::kMapMissingText);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
