// SPDX-License-Identifier: GPL-3.0-or-later
// The world consistency check, over worlds built the way the game's actions build them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "world/Geometry.h"
#include "world/Invariants.h"

namespace world {
namespace {

// Checks the consistency check itself: it must stay silent on worlds built by the game's own steps
// and must name the broken rule once a world is damaged. Place, with NewObject and AddLabel, fills
// the object, tile, drawing-order, animation and label collections together, and Blast is Place
// for an explosion. SampleWorld combines these into one fixed world whose keys the damage table
// relies on. Keys come from one shared counter, so the order of the Place calls decides every key
// the tests name.
std::shared_ptr<Building> NewObject(GameState& s, const char* prefix, const char* type, float x,
                                    float y, int phases) {
    auto b = std::make_shared<Building>();
    b->Key = s.PropCount.NextKey(prefix);
    b->BuildingType = type;
    b->CurPhase = 1;
    b->MaxPhases = static_cast<std::int16_t>(phases);
    b->PhaseDays = 1;
    b->X = x;
    b->Y = y;
    // One texture name per phase, so three phases give T1, T2 and T3.
    for (int i = 1; i <= phases; ++i) {
        b->Textures.push_back("T" + std::to_string(i));
    }
    return b;
}

void AddLabel(GameState& s, float x, float y) {
    auto t = std::make_shared<MoneyLabel>();
    t->Key = s.PropCount.NextKey("t");
    t->X = x;
    t->Y = y;
    // The same pointer goes into both collections, because the check compares object identity and
    // an equal copy would be reported.
    s.Transactions.Add(t->Key, t);
    s.Animations.Add(t->Key, t);
}

// Puts an object on a tile as construction and road building do: a running explosion there is
// replaced and keeps its drawing-order entry.
void Place(GameState& s, const char* prefix, const char* type, float x, float y, int phases) {
    bool replaced = false;
    // The tile's cell holds the key of the object standing there, so the old object is looked up
    // and removed before the cell itself goes.
    if (const OccupiedTile* cell = s.Tiles.Item(CellKey(x, y))) {
        const std::string old = cell->Data;
        s.Animations.Remove(old);
        s.Buildings.Remove(old);
        s.Tiles.Remove(CellKey(x, y));
        replaced = true;
    }
    auto b = NewObject(s, prefix, type, x, y, phases);
    s.Buildings.Add(b->Key, b);
    s.Tiles.Add(x, y, b->Key);
    // A replaced object leaves its drawing-order entry behind for the new one; adding again here
    // would list the tile twice.
    if (!replaced) {
        AddToCellList(s.CellList, x, y);
    }
    // Objects start in phase 1, so with two or more phases they are unfinished and must be
    // animated, while a one-phase object is complete at once and must not be.
    if (phases >= 2) {
        s.Animations.Add(b->Key, b);
    }
    AddLabel(s, x, y);
}

void Blast(GameState& s, float x, float y) {
    Place(s, "e", kExplosionType, x, y, 44);
}

// Each Place takes one key for the object and then one for its label, which gives b1 and t2, b3
// and t4, r5 and t6, e7 and t8. Reordering these calls breaks the literal keys in the damage
// table.
GameState SampleWorld() {
    GameState s;
    Place(s, "b", "House", 128, 64, 1);
    Place(s, "b", "Office", 32, 80, 3);
    Place(s, "r", kRoadType, 64, 64, 1);
    Blast(s, 96, 48);
    return s;
}

TEST(InvariantsTest, ConsistentWorldsPass) {
    EXPECT_TRUE(CheckInvariants(GameState{}).empty());
    GameState emptyList;
    // A list that exists but is empty must pass in an empty world, just as an absent one does.
    emptyList.CellList.emplace();
    EXPECT_TRUE(CheckInvariants(emptyList).empty());
    const GameState s = SampleWorld();
    const auto problems = CheckInvariants(s);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST(InvariantsTest, ExplosionReplacedByABuildingKeepsOneEntry) {
    GameState s;
    Blast(s, 96, 48);
    // The key is copied out first because Place removes this cell.
    const std::string explosion = s.Tiles.Item("96,48")->Data;
    Place(s, "b", "House", 96, 48, 2);
    EXPECT_FALSE(s.Buildings.Contains(explosion));
    EXPECT_FALSE(s.Animations.Contains(explosion));
    EXPECT_EQ(s.Tiles.Count(), 1u);
    // The explosion took number 1 and its label number 2, so the house gets 3.
    EXPECT_EQ(s.Tiles.Item("96,48")->Data, "b3");
    // Drawing-order entries put y first and pad to four digits, unlike the tile key 96,48.
    EXPECT_EQ(*s.CellList, std::vector<std::string>{"0048,0096"});
    EXPECT_TRUE(CheckInvariants(s).empty()) << ::testing::PrintToString(CheckInvariants(s));
}

// Three objects stand on one tile in turn, and the counts must stay at one throughout. The
// teardown then removes the explosion but leaves the labels, which stay consistent because both of
// their collections keep them.
TEST(InvariantsTest, BlastingAgainAndEndingTheExplosion) {
    GameState s;
    Place(s, "b", "House", 96, 48, 3);
    Blast(s, 96, 48);
    Blast(s, 96, 48);
    EXPECT_EQ(s.CellList->size(), 1u);
    EXPECT_EQ(s.Buildings.Count(), 1u);
    EXPECT_TRUE(CheckInvariants(s).empty()) << ::testing::PrintToString(CheckInvariants(s));
    // The explosion ends: the tile is grass again and the list is empty, not absent.
    const std::string key = s.Tiles.Item("96,48")->Data;
    RemoveFromCellList(s.CellList, 96, 48);
    s.Tiles.Remove("96,48");
    s.Buildings.Remove(key);
    s.Animations.Remove(key);
    // A fatal assertion, since the next line dereferences the optional.
    ASSERT_TRUE(s.CellList.has_value());
    EXPECT_TRUE(s.CellList->empty());
    EXPECT_TRUE(CheckInvariants(s).empty()) << ::testing::PrintToString(CheckInvariants(s));
}

// Each mutation breaks one rule; the check must name it.
TEST(InvariantsTest, EveryBrokenRuleIsReported) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> breakIt;
        const char* expected;  // part of the report
    };
    // Hands out the shared object itself, so a change made through it is seen by every collection
    // holding it.
    const auto building = [](GameState& s, const char* key) { return s.Buildings.Item(key); };
    const Case cases[] = {
        {"cell names a missing object", [](GameState& s) { s.Tiles.Item("128,64")->Data = "b99"; },
         "not in Buildings"},
        {"cell moved away from its key", [](GameState& s) { s.Tiles.Item("128,64")->X = 0; },
         "registered under"},
        {"object without a cell", [](GameState& s) { s.Tiles.Remove("64,64"); }, "no cell for r5"},
        {"object off the lattice",
         [&](GameState& s) {
             // The cell moves along with the object so the two still agree, leaving x = 70 as the
             // fault this case looks for.
             building(s, "r5")->X = 70;
             s.Tiles.Remove("64,64");
             s.Tiles.Add(70, 64, "r5");
         },
         "not on a tile origin"},
        {"missing CellList entry", [](GameState& s) { RemoveFromCellList(s.CellList, 64, 64); },
         "no entry 0064,0064"},
        {"extra CellList entry", [](GameState& s) { AddToCellList(s.CellList, 0, 0); },
         "0000,0000 has no object"},
        {"duplicate CellList entry", [](GameState& s) { AddToCellList(s.CellList, 64, 64); },
         "more than once"},
        {"unsorted CellList",
         [](GameState& s) { std::swap(s.CellList->front(), s.CellList->back()); }, "comes before"},
        {"absent CellList", [](GameState& s) { s.CellList.reset(); }, "absent"},
        {"building under construction not animated",
         [](GameState& s) { s.Animations.Remove("b3"); }, "b3 is missing"},
        {"complete building still animated", [&](GameState& s) { building(s, "b3")->CurPhase = 3; },
         "complete but still animated"},
        {"one-phase building animated",
         [&](GameState& s) { s.Animations.Add("b1", building(s, "b1")); },
         "complete but still animated"},
        {"road animated", [&](GameState& s) { s.Animations.Add("r5", building(s, "r5")); },
         "complete but still animated"},
        {"explosion not animated",
         [](GameState& s) { s.Animations.Remove(s.Tiles.Item("96,48")->Data); }, "missing"},
        {"animation entry is a copy",
         [&](GameState& s) {
             // The copy has the same content but is a different object, which is what this rule
             // forbids.
             s.Animations.Remove("b3");
             s.Animations.Add("b3", std::make_shared<Building>(*building(s, "b3")));
         },
         "not the object Buildings holds"},
        {"label not animated", [](GameState& s) { s.Animations.Remove("t2"); },
         "label t2 is missing"},
        {"animated label not in Transactions", [](GameState& s) { s.Transactions.Remove("t2"); },
         "not the label Transactions holds"},
        {"PropCount below a key", [](GameState& s) { s.PropCount.Value = 5; }, "below the key"},
        {"malformed key",
         [&](GameState& s) {
             // The local pointer keeps the object alive between Remove and Add. A one-phase house
             // has no animation entry to rename.
             auto b = building(s, "b1");
             s.Buildings.Remove("b1");
             s.Buildings.Add("house", b);
             b->Key = "house";
             s.Tiles.Item("128,64")->Data = "house";
         },
         "not a letter followed by a number"},
        {"object held under another key", [&](GameState& s) { building(s, "b1")->Key = "b9"; },
         "held under the key b1"},
        {"two objects claim one tile",
         [&](GameState& s) {
             // The twin keeps the house's X and Y but has its own key, so both claim tile 128,64.
             auto twin = std::make_shared<Building>(*building(s, "b1"));
             twin->Key = "b9";
             s.Buildings.Add("b9", twin);
         },
         "2 objects on the tile"},
    };
    for (const auto& c : cases) {
        // A fresh world for each case keeps one mutation from leaking into the next.
        GameState s = SampleWorld();
        ASSERT_TRUE(CheckInvariants(s).empty());
        c.breakIt(s);
        const auto problems = CheckInvariants(s);
        // One mutation can break several rules at once, so it is enough that some report contains
        // the expected text.
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const auto& p) {
            return p.find(c.expected) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.what << ": " << ::testing::PrintToString(problems);
    }
}

}  // namespace
}  // namespace world
