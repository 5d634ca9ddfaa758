// Compaction after a save: the compacted copy takes the store's place, failures stay silent.
#include <gtest/gtest.h>

#include <fstream>

#include "StoreTestSupport.h"
#include "store/MapCompaction.h"
#include "store/MapStore.h"
#include "store/MapTexts.h"

namespace {

using storetest::ScratchDir;

const world::Date kDay(2005, 4, 1);

TEST(MapCompaction, CopyReplacesTheStoreAndShrinksIt) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(store::StoreMap(store, storetest::FullWorld(), 2, kDay).Ok());
    world::GameState small;
    storetest::PlaceRoad(small, 0, 0, "ROAD_NS");
    ASSERT_TRUE(store::StoreMap(store, small, 1, kDay).Ok());
    auto before = std::filesystem::file_size(store);

    EXPECT_TRUE(store::CompactMapFile(store));
    EXPECT_LT(std::filesystem::file_size(store), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
    store::LoadResult loaded = store::LoadMap(store);
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    EXPECT_EQ(loaded.Map->State.Buildings.Count(), 1u);
}

TEST(MapCompaction, StaleCopyFromAnEarlierRunIsReplaced) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    std::ofstream(dir / "map.bck") << "half a copy";
    store::SaveResult saved = store::SaveMap(store, storetest::SampleWorld(), 1, kDay);
    EXPECT_TRUE(saved.Ok());
    EXPECT_TRUE(saved.Compacted);
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
    EXPECT_EQ(store::LoadMap(store).Outcome, store::StoreOutcome::Done);
}

TEST(MapCompaction, FailureIsSilentAndTheSavedMapLoads) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    // A folder in the copy's place cannot be removed or written over.
    std::filesystem::create_directories(dir / "map.bck" / "inside");
    store::SaveResult saved = store::SaveMap(store, storetest::SampleWorld(), 1, kDay);
    EXPECT_TRUE(saved.Ok());
    EXPECT_EQ(saved.Message, store::kMapSavedText);
    EXPECT_FALSE(saved.Compacted);
    store::LoadResult loaded = store::LoadMap(store);
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    EXPECT_EQ(loaded.Map->State.PropCount.Value, 57);
}

TEST(MapCompaction, MissingStoreIsLeftMissing) {
    ScratchDir dir;
    EXPECT_FALSE(store::CompactMapFile(dir / "map.mdb"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
