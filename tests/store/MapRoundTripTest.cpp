// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a world into the map store and loading it back gives the same world.
#include <gtest/gtest.h>

#include <limits>

#include "StoreTestSupport.h"
#include "store/MapStore.h"
#include "store/MapTexts.h"
#include "store/SqliteDb.h"
#include "support/StateCopy.h"
#include "world/Invariants.h"

namespace {

using storetest::ScratchDir;

// The saves in this file pass this fixed date, so results do not depend on the clock.
const world::Date kToday(2005, 2, 14);

// Lists the keys in the container's own order, so comparing two results checks the order of
// animation as well as the members.
std::vector<std::string> AnimationKeys(const world::GameState& s) {
    std::vector<std::string> keys;
    for (const auto& e : s.Animations) {
        keys.push_back(e.Key);
    }
    return keys;
}

// Walks both collections in step, so an object that comes back in another place fails on its key.
// The count is asserted first because the second iterator is advanced without an end check.
// Balance, date and animations are not compared; callers check them where they matter.
void ExpectSameObjects(const world::GameState& saved, const world::GameState& loaded) {
    ASSERT_EQ(saved.Buildings.Count(), loaded.Buildings.Count());
    auto it = loaded.Buildings.begin();
    for (const auto& e : saved.Buildings) {
        EXPECT_EQ(e.Key, it->Key);
        // Compares the objects behind the pointers; the pointers themselves differ after a load.
        EXPECT_EQ(*e.Value, *it->Value) << e.Key;
        ++it;
    }
    // The list is optional, and an unset list does not equal an empty one. A world without a list
    // therefore cannot be passed here as `saved`, since it loads back with an empty list.
    EXPECT_EQ(saved.CellList, loaded.CellList);
    EXPECT_EQ(saved.PropCount, loaded.PropCount);
    EXPECT_EQ(saved.ViewState.OriginX, loaded.ViewState.OriginX);
    EXPECT_EQ(saved.ViewState.OriginY, loaded.ViewState.OriginY);
}

// Balance and date in the store come from the arguments, not from the fields of `world`, so tests
// must expect those values in the result.
world::GameState SaveAndLoad(const world::GameState& world, std::int32_t balance = 200000) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    store::SaveResult saved =
        store::StoreMap(store, storetest::WithBalanceAndDate(world, balance, kToday));
    EXPECT_TRUE(saved.Ok()) << saved.Detail;
    EXPECT_EQ(saved.Message, store::kMapSavedText);
    store::LoadResult loaded = store::LoadMap(store);
    EXPECT_EQ(loaded.Outcome, store::StoreOutcome::Done) << loaded.Detail;
    if (!loaded.Map) {
        // ASSERT macros need a void function, so a missing map is reported by throwing, which
        // GoogleTest counts as a failure of the calling test.
        throw std::runtime_error("no map loaded: " + loaded.Detail);
    }
    EXPECT_TRUE(world::CheckInvariants(*loaded.Map).empty());
    return std::move(*loaded.Map);
}

TEST(MapRoundTrip, EmptyMapLoadsAsEmptyMapWithEmptyCellList) {
    world::GameState empty;
    // Shows that the empty list checked below was supplied by the round trip and was not there
    // before.
    ASSERT_FALSE(empty.CellList.has_value());
    world::GameState map = SaveAndLoad(empty, 200000);
    EXPECT_EQ(map.Buildings.Count(), 0u);
    EXPECT_EQ(map.Animations.Count(), 0u);
    ASSERT_TRUE(map.CellList.has_value());
    EXPECT_TRUE(map.CellList->empty());
    EXPECT_EQ(map.PropCount.Value, 0);
    EXPECT_EQ(map.Balance, 200000);
    EXPECT_EQ(map.CurrentDate, kToday);
}

TEST(MapRoundTrip, EveryKindOfObjectComesBackInOrder) {
    world::GameState world = storetest::SampleWorld();
    world::GameState map = SaveAndLoad(world, -1500);
    ExpectSameObjects(world, map);
    EXPECT_EQ(map.Balance, -1500);
    EXPECT_EQ(map.CurrentDate, kToday);
    EXPECT_EQ(map.PropCount.Value, 57);
    EXPECT_EQ(map.ViewState.OriginX, 120);
    EXPECT_EQ(map.ViewState.OriginY, 64);
    // The building under construction and the explosion animate again; the money label is gone.
    EXPECT_EQ(AnimationKeys(map), (std::vector<std::string>{"b1", "e4"}));
    EXPECT_EQ(map.Transactions.Count(), 0u);
    const auto* explosion = map.Buildings.Find("e4");
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ((*explosion)->Textures, storetest::ExplosionTextures());
    // An explosion may stand between two phases, while the rejection tests refuse a phase of 1.5
    // for the building b1. The value 2.75 has an exact binary form, so storing it loses nothing.
    EXPECT_FLOAT_EQ((*explosion)->CurPhase, 2.75f);
    // An animation entry is the very object that Buildings holds.
    EXPECT_EQ(std::get<std::shared_ptr<world::Building>>(*map.Animations.Find("b1")),
              *map.Buildings.Find("b1"));
    // Tiles are looked up by unpadded "X,Y" and hold the object's key, unlike CellList, which
    // writes the same place as "0048,0096".
    EXPECT_EQ(map.Tiles.Item("96,48")->Data, "e4");
}

TEST(MapRoundTrip, FullMapComesBackWhole) {
    world::GameState world = storetest::FullWorld();
    world::GameState map = SaveAndLoad(world);
    ExpectSameObjects(world, map);
    std::vector<std::string> expected;
    for (const auto& key : AnimationKeys(world)) {
        // Keys starting with "t" belong to money labels, which are not stored; the remaining
        // animations must return in their old order.
        if (key[0] != 't') {
            expected.push_back(key);
        }
    }
    EXPECT_EQ(AnimationKeys(map), expected);
}

TEST(MapRoundTrip, ExtremeValuesSurvive) {
    world::GameState world;
    // Uses the edges of what loads: 32767 is the largest signed 16-bit value, and X 1216 is the
    // last tile of the top row.
    auto b = storetest::PlaceBuilding(world, 1216, 0, 32767, 32767, world::Date(1900, 1, 1));
    b->Cost = std::numeric_limits<std::int32_t>::max();
    b->CostToClear = std::numeric_limits<std::int32_t>::min();
    b->TaxPayment = -250;
    // The explicit length of 10 (3 + 1 + 6) keeps the text after the NUL; without it the string
    // would end at "Nul".
    b->Name = std::string("Nul\0inside", 10);
    b->AllowSelection = "";
    b->Textures.back() = "";  // a missing catalogue texture can be empty
    // Y 592 is one half-tile step of 16 above 608, which the rejection tests refuse as the bottom
    // edge.
    auto road = storetest::PlaceRoad(world, 1184, 592, "ROAD_X");
    // The highest count that still leaves room for one more object's key.
    world.PropCount.Value = std::numeric_limits<std::int32_t>::max() - 1;
    world::GameState map = SaveAndLoad(world, std::numeric_limits<std::int32_t>::min());
    ExpectSameObjects(world, map);
    EXPECT_EQ(map.Balance, std::numeric_limits<std::int32_t>::min());
    // A road's LastTaxPaid is never set: the zero date comes back as it went.
    EXPECT_EQ((*map.Buildings.Find(road->Key))->LastTaxPaid, world::Date());
}

TEST(MapRoundTrip, AdoptingReplacesTheWorldAndKeepsThePointer) {
    world::GameState playing = storetest::FullWorld();
    // These fields get values that stand out, so that the checks can tell what adoption keeps
    // (pointer and hovered tile) from what it resets (tool and selection).
    playing.ViewState.PointerX = 300;
    playing.ViewState.HoveredX = 96;
    playing.ViewState.HoveredY = 48;
    playing.ViewState.Tool = world::kToolBlast;
    playing.ViewState.ToolActive = true;
    playing.ViewState.SelectionDrawn = true;
    world::GameState sample = storetest::SampleWorld();
    world::GameState map = SaveAndLoad(sample);

    // `map` is moved from here, so the checks below compare with `sample`, the world it was saved
    // from.
    store::AdoptLoadedMap(playing, std::move(map));
    ExpectSameObjects(sample, playing);
    EXPECT_EQ(playing.Transactions.Count(), 0u);
    // One tile for each of the sample's four objects; a higher count would mean tiles left over
    // from the full world.
    EXPECT_EQ(playing.Tiles.Count(), 4u);
    EXPECT_EQ(playing.ViewState.PointerX, 300);
    EXPECT_EQ(playing.ViewState.HoveredX, 96);
    EXPECT_EQ(playing.ViewState.Tool, world::kToolNone);
    EXPECT_EQ(playing.ViewState.ToolActive, false);
    EXPECT_EQ(playing.ViewState.SelectionDrawn, false);
    EXPECT_TRUE(world::CheckInvariants(playing).empty());
}

TEST(MapRoundTrip, AnEmptyMapEmptiesAFullWorld) {
    world::GameState playing = storetest::FullWorld();
    store::AdoptLoadedMap(playing, SaveAndLoad(world::GameState{}));
    EXPECT_EQ(playing.Buildings.Count(), 0u);
    EXPECT_EQ(playing.Tiles.Count(), 0u);
    EXPECT_EQ(playing.Animations.Count(), 0u);
    EXPECT_EQ(playing.Transactions.Count(), 0u);
    // Comparing the optional with a vector also requires that it holds one: an unset list would
    // fail.
    EXPECT_EQ(playing.CellList, std::vector<std::string>{});
    EXPECT_EQ(playing.PropCount.Value, 0);
    EXPECT_TRUE(world::CheckInvariants(playing).empty());
}

TEST(MapRoundTrip, ASecondSaveReplacesTheFirst) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(
        store::StoreMap(store, storetest::WithBalanceAndDate(storetest::FullWorld(), 1, kToday))
            .Ok());
    // The larger map is saved first, so records left over from it would raise the object count
    // above one. The balances 1 and 2 tell which save was read.
    world::GameState small;
    storetest::PlaceRoad(small, 0, 0, "ROAD_NS");
    ASSERT_TRUE(store::StoreMap(store, storetest::WithBalanceAndDate(small, 2, kToday)).Ok());
    store::LoadResult loaded = store::LoadMap(store);
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    ExpectSameObjects(small, *loaded.Map);
    EXPECT_EQ(loaded.Map->Balance, 2);
}

TEST(MapRoundTrip, AStoreNeverSavedIntoHoldsNoMap) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    store::LoadResult loaded = store::LoadMap(store);
    // A store with its tables but no saved map is a case of its own: not damaged, and without a
    // message for the player.
    EXPECT_EQ(loaded.Outcome, store::StoreOutcome::NoMap);
    EXPECT_FALSE(loaded.Map);
    EXPECT_TRUE(loaded.Message.empty());
}

}  // namespace
