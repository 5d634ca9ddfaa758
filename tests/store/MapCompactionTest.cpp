// Compaction: every save writes a fresh, compact file through "map.bck"; CompactMapFile does the
// same for a store as it stands. Failures leave the store untouched.
#include <gtest/gtest.h>

#include <fstream>

#include "StoreTestSupport.h"
#include "store/MapCompaction.h"
#include "store/MapStore.h"
#include "store/MapTexts.h"
#include "store/SqliteDb.h"
#include "support/TestFiles.h"

namespace {

using test_support::ReadFile;
using storetest::ScratchDir;

const world::Date kDay(2005, 4, 1);

// Fills the store with a large extra table and drops it again: the file keeps its size.
void Bloat(const std::filesystem::path& store) {
    store::SqliteDb db = store::SqliteDb::Open(store);
    db.Exec(
        "CREATE TABLE [Junk] (x); "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
        "INSERT INTO [Junk] SELECT randomblob(2000) FROM n; DROP TABLE [Junk]");
}

TEST(MapCompaction, CopyReplacesTheStoreAndShrinksIt) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(store::StoreMap(store, storetest::SampleWorld(), 2, kDay).Ok());
    Bloat(store);
    auto before = std::filesystem::file_size(store);

    EXPECT_TRUE(store::CompactMapFile(store));
    EXPECT_LT(std::filesystem::file_size(store) * 4, before);
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
    store::LoadResult loaded = store::LoadMap(store);
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    EXPECT_EQ(loaded.Map->State.Buildings.Count(), 4u);
}

TEST(MapCompaction, EverySaveWritesACompactStore) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    Bloat(store);
    auto before = std::filesystem::file_size(store);
    store::SaveResult saved = store::SaveMap(store, storetest::SampleWorld(), 1, kDay);
    ASSERT_TRUE(saved.Ok()) << saved.Detail;
    EXPECT_TRUE(saved.Compacted);
    EXPECT_LT(std::filesystem::file_size(store) * 4, before);
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
}

TEST(MapCompaction, StaleCopyFromAnEarlierRunIsReplaced) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    std::ofstream(dir / "map.bck") << "half a copy";
    std::ofstream(dir / "map.bck-journal") << "a journal that must not be played back";
    store::SaveResult saved = store::SaveMap(store, storetest::SampleWorld(), 1, kDay);
    EXPECT_TRUE(saved.Ok()) << saved.Detail;
    EXPECT_TRUE(saved.Compacted);
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck-journal"));
    EXPECT_EQ(store::LoadMap(store).Outcome, store::StoreOutcome::Done);
}

// The save cannot write its new file: it says so, and the store keeps every byte.
TEST(MapCompaction, BlockedCopyFailsTheSaveAndKeepsTheStore) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(store::SaveMap(store, storetest::SampleWorld(), 1, kDay).Ok());
    const std::string before = ReadFile(store).value_or("");
    // A folder in the copy's place cannot be removed or written over.
    std::filesystem::create_directories(dir / "map.bck" / "inside");
    store::SaveResult saved = store::SaveMap(store, storetest::FullWorld(), 2, kDay);
    EXPECT_FALSE(saved.Ok());
    EXPECT_EQ(saved.Message, store::kMapSaveFailedText);
    EXPECT_FALSE(saved.Compacted);
    EXPECT_EQ(ReadFile(store).value_or(""), before);
    EXPECT_FALSE(store::CompactMapFile(store));
    EXPECT_EQ(ReadFile(store).value_or(""), before);
}

TEST(MapCompaction, MissingStoreIsLeftMissing) {
    ScratchDir dir;
    EXPECT_FALSE(store::CompactMapFile(dir / "map.mdb"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
