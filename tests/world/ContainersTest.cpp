// SPDX-License-Identifier: GPL-3.0-or-later
// Keyed lists, the cell registry, key numbering and the shared animation entries.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "support/StateCopy.h"
#include "world/GameState.h"

namespace world {
namespace {

using test_support::CloneState;
using test_support::SameWorld;

// Collects the keys in iteration order, which lets the tests compare a list's whole order in one
// check. The tests below move from the keyed list to the tile registry and the key counter, and
// then to a game state that combines them. The last ones check ownership: a building held by two
// lists is one shared object, and a cloned state must repeat that sharing with objects of its own.
std::vector<std::string> Keys(const KeyedList<int>& list) {
    std::vector<std::string> keys;
    for (const auto& e : list) {
        keys.push_back(e.Key);
    }
    return keys;
}

TEST(KeyedListTest, InsertionOrderFindRemoveCount) {
    KeyedList<int> list;
    EXPECT_TRUE(list.Add("b2", 2));
    EXPECT_TRUE(list.Add("a1", 1));
    EXPECT_TRUE(list.Add("c3", 3));
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"b2", "a1", "c3"}));
    EXPECT_EQ(list.Count(), 3u);
    ASSERT_NE(list.Find("a1"), nullptr);
    EXPECT_EQ(*list.Find("a1"), 1);
    EXPECT_EQ(list.Find("A1"), nullptr);  // keys are compared as text
    // Item gives the value type's default for an unknown key, here 0, while Find gives null. Only
    // Find or Contains can tell a missing entry from a stored 0.
    EXPECT_EQ(list.Item("zz"), 0);
    EXPECT_TRUE(list.Remove("a1"));
    EXPECT_FALSE(list.Remove("a1"));
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"b2", "c3"}));
    EXPECT_TRUE(list.Add("a1", 10));  // re-added at the end
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"b2", "c3", "a1"}));
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.Find("b2"), nullptr);
}

TEST(KeyedListTest, DuplicateKeyIsRefused) {
    KeyedList<int> list;
    EXPECT_TRUE(list.Add("b1", 1));
    // A second addition under the same key returns false and leaves the first value in place; it
    // does not overwrite.
    EXPECT_FALSE(list.Add("b1", 2));
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(list.Item("b1"), 1);
}

TEST(KeyedListTest, CopiesAndMovesKeepTheIndex) {
    KeyedList<int> list;
    list.Add("x", 1);
    list.Add("y", 2);
    KeyedList<int> copy = list;
    // The copy is changed by removal and through a found pointer. The original must keep both
    // values, which shows that lookups in the copy lead to its own entries.
    copy.Remove("x");
    *copy.Find("y") = 20;
    EXPECT_EQ(list.Item("y"), 2);
    EXPECT_TRUE(list.Contains("x"));
    KeyedList<int> moved = std::move(list);
    // Lookup and removal by key must still work after the move, not just iteration over the
    // entries.
    EXPECT_EQ(moved.Item("x"), 1);
    EXPECT_TRUE(moved.Remove("y"));
    EXPECT_EQ(Keys(moved), (std::vector<std::string>{"x"}));
}

TEST(CellsTest, RegistryOperations) {
    TileIndex cells;
    EXPECT_EQ(cells.Item("96,48"), nullptr);  // bare grass: no cell, no error
    const OccupiedTile* c = cells.Add(96, 48, "b3");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Data, "b3");
    cells.Add(0, 0, "r1");
    // Float coordinates form the same key as whole ones, so this meets the existing tile. The null
    // result reports the refusal, and the tile keeps b3.
    EXPECT_EQ(cells.Add(96.0f, 48.0f, "b9"), nullptr);  // already registered: unchanged
    EXPECT_EQ(cells.Item("96,48")->Data, "b3");
    EXPECT_EQ(cells.Count(), 2u);
    std::vector<std::string> order;
    for (const auto& e : cells) {
        order.push_back(e.Key);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"96,48", "0,0"}));
    EXPECT_TRUE(cells.Remove("96,48"));
    EXPECT_EQ(cells.Item("96,48"), nullptr);
    cells.Clear();
    EXPECT_EQ(cells.Count(), 0u);
}

TEST(PropCountTest, KeysNumberEveryKindFromOneCounter) {
    PropCounter count;
    count.Value = 41;
    // The counter is raised before the key is made, so 41 gives r42 and the counter holds the last
    // number used.
    EXPECT_EQ(count.NextKey("r"), "r42");
    EXPECT_EQ(count.Value, 42);
    count.Value = 57;  // as a loaded map sets it
    EXPECT_EQ(count.NextKey("e"), "e58");
    EXPECT_EQ(count.NextKey("t"), "t59");
    // The counter does not remember the higher numbers it gave out: set back to 9, it continues
    // with 10. Whoever sets it must therefore choose a value no lower than the keys in use.
    count.Value = 9;
    EXPECT_EQ(count.NextKey("b"), "b10");
    EXPECT_EQ(count.NextKey("t"), "t11");
}

TEST(PropCountTest, WrapsInsteadOfOverflowing) {
    PropCounter count;
    count.Value = std::numeric_limits<std::int32_t>::max();
    // One past the largest 32-bit value wraps to the smallest, so the minus sign becomes part of
    // the key.
    EXPECT_EQ(count.NextKey("b"), "b-2147483648");
}

TEST(PropCountTest, KeyNumber) {
    EXPECT_EQ(KeyNumber("b58"), 58);
    EXPECT_EQ(KeyNumber("t1"), 1);
    EXPECT_EQ(KeyNumber("e007"), 7);
    // A valid key is one letter followed by digits alone, with a number that fits. A sign, a
    // trailing letter, a missing part or too many digits gives no number.
    for (const char* bad : {"", "b", "58", "b5x", "b-1", "1b", "b1234567890123"}) {
        EXPECT_FALSE(KeyNumber(bad)) << bad;
    }
}

TEST(GameStateTest, StartsEmpty) {
    const GameState s;
    EXPECT_EQ(s.Buildings.Count(), 0u);
    EXPECT_EQ(s.Tiles.Count(), 0u);
    EXPECT_FALSE(s.CellList.has_value());
    EXPECT_EQ(s.Animations.Count(), 0u);
    EXPECT_EQ(s.Transactions.Count(), 0u);
    EXPECT_EQ(s.PropCount.Value, 0);
    EXPECT_EQ(s.ViewState, ViewStateRecord{});
}

TEST(AnimationsTest, EntriesAreTheSameObjects) {
    GameState s;
    auto b = std::make_shared<Building>();
    b->Key = s.PropCount.NextKey("b");
    b->CurPhase = 1;
    b->MaxPhases = 3;
    s.Buildings.Add(b->Key, b);
    // Both lists receive the same shared pointer, so a change made through one is seen through the
    // other.
    s.Animations.Add(b->Key, b);
    auto t = std::make_shared<MoneyLabel>();
    t->Key = s.PropCount.NextKey("t");
    t->Y = 200;
    s.Transactions.Add(t->Key, t);
    s.Animations.Add(t->Key, t);

    for (auto& e : s.Animations) {
        // An entry holds either a building or a money label. The null result of get_if sends every
        // other entry to the label branch.
        if (auto* pb = std::get_if<std::shared_ptr<Building>>(&e.Value)) {
            (*pb)->CurPhase += 1;
        } else {
            std::get<std::shared_ptr<MoneyLabel>>(e.Value)->Y -= 2;
        }
    }
    // The loop touched only the animation entries, yet the building went from 1 to 2 and the label
    // from 200 to 198 in their own lists.
    EXPECT_EQ(s.Buildings.Item("b1")->CurPhase, 2.0f);
    EXPECT_EQ(s.Transactions.Item("t2")->Y, 198.0f);
    EXPECT_EQ(AnimationKey(*s.Animations.Find("b1")), "b1");
    EXPECT_EQ(AnimationKey(*s.Animations.Find("t2")), "t2");
    // An entry with a null pointer gives an empty key instead of being dereferenced.
    EXPECT_EQ(AnimationKey(AnimationEntry{std::shared_ptr<MoneyLabel>()}), "");

    // Removing from Buildings keeps the object alive for Animations until it lets go too.
    std::weak_ptr<Building> weak = b;
    // The test's own reference must go first, or the object would outlive both lists and the last
    // check would fail.
    b.reset();
    s.Buildings.Remove("b1");
    EXPECT_FALSE(weak.expired());
    s.Animations.Remove("b1");
    EXPECT_TRUE(weak.expired());
}

TEST(StateCopyTest, CloneIsIndependentAndKeepsTheSharing) {
    GameState s;
    auto b = std::make_shared<Building>();
    b->Key = "b1";
    b->Textures = {"HOUSE_1", "HOUSE_2"};
    b->X = 64;
    b->Y = 32;
    s.Buildings.Add("b1", b);
    s.Animations.Add("b1", b);
    s.Tiles.Add(64, 32, "b1");
    AddToCellList(s.CellList, 64, 32);
    s.PropCount.Value = 1;
    s.ViewState.OriginX = 100;

    GameState copy = CloneState(s);
    EXPECT_TRUE(SameWorld(s, copy));
    const auto held = copy.Buildings.Item("b1");
    const auto animated = std::get<std::shared_ptr<Building>>(*copy.Animations.Find("b1"));
    // Inside the copy both lists must again hold one object, and the next check makes sure it is
    // not the original's.
    EXPECT_EQ(held, animated);
    EXPECT_NE(held, b);

    animated->CurPhase = 2;
    EXPECT_EQ(b->CurPhase, 0.0f);
    EXPECT_FALSE(SameWorld(s, copy));
    // The same change on the original makes the states equal again, so the comparison goes by
    // content and not by pointer.
    b->CurPhase = 2;
    EXPECT_TRUE(SameWorld(s, copy));
    copy.ViewState.OriginX = 1;
    EXPECT_FALSE(SameWorld(s, copy));
}

}  // namespace
}  // namespace world
