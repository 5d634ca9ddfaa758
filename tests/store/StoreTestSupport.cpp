// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the map store tests.
#include "StoreTestSupport.h"

#include <stdlib.h>

#include <stdexcept>

#include "store/MapSchema.h"
#include "store/SqliteDb.h"
#include "support/StateCopy.h"
#include "world/CellList.h"
#include "world/Geometry.h"

namespace storetest {

// Builds the scratch folders, empty stores and small worlds that the store tests work on. Each
// placing function fills a Building by hand and passes it to Put, which enters it in Buildings,
// Tiles and CellList, and in Animations while it still runs; money labels skip Put because they
// occupy no tile. Keys are drawn from the world's own PropCount, so the order of the calls decides
// which key an object gets. FullWorld and SampleWorld are made of these calls, and
// WithBalanceAndDate derives variants from a finished world.
ScratchDir::ScratchDir() {
    // mkdtemp writes the unique letters over the six X in place, so it needs a writable string,
    // and path_ can be taken from it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-store-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // Both calls take an error_code because a destructor must not throw, and a folder that cannot
    // be removed should not end the test run.
    std::error_code ec;
    // A test may have left the folder without write permission, and its entries could not be
    // removed then. The owner's rights are added to the mode, not put in place of it.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path MakeEmptyStore(const std::filesystem::path& dir) {
    std::filesystem::path store = dir / "map.mdb";
    store::SqliteDb db = store::SqliteDb::Open(store, /*create=*/true);
    store::CreateMapStoreSchema(db);
    // Closed before the path is handed out, since callers copy the file or open it again at once.
    db.Close();
    return store;
}

namespace {

// Keeps one object per tile: whatever held the tile leaves all three collections before the new
// object enters. Returns b so that the placing functions can pass it on.
std::shared_ptr<world::Building> Put(world::GameState& s, std::shared_ptr<world::Building> b,
                                     bool animating) {
    std::string cellKey = world::CellKey(b->X, b->Y);
    if (const world::OccupiedTile* old = s.Tiles.Item(cellKey)) {
        // A new object replaces a running explosion; the CellList entry stays.
        std::string oldKey = old->Data;
        // The key was copied out first, because old points into Tiles and its entry is removed
        // below.
        s.Animations.Remove(oldKey);
        s.Buildings.Remove(oldKey);
        s.Tiles.Remove(cellKey);
    } else {
        // Only a tile that was free gets a new entry, so a replaced object does not list its cell
        // twice.
        world::AddToCellList(s.CellList, b->X, b->Y);
    }
    s.Buildings.Add(b->Key, b);
    s.Tiles.Add(b->X, b->Y, b->Key);
    if (animating) {
        s.Animations.Add(b->Key, b);
    }
    return b;
}

}  // namespace

std::shared_ptr<world::Building> PlaceBuilding(world::GameState& s, float x, float y,
                                               std::int16_t phases, float curPhase,
                                               world::Date start) {
    auto b = std::make_shared<world::Building>();
    b->Key = s.PropCount.NextKey("b");
    b->Name = "Cottage";
    b->BuildingType = "House";
    b->Cost = 5000;
    b->CostToClear = 700;
    b->TaxPayment = 120;
    for (int i = 1; i <= phases; ++i) {
        b->Textures.push_back("HOUSE_" + std::to_string(i));
    }
    b->AllowSelection = "Yes";
    b->StartDate = start;
    b->PhaseDays = 5;
    b->CurPhase = curPhase;
    b->MaxPhases = phases;
    b->X = x;
    b->Y = y;
    // A finished building has paid tax up to the day its last phase began: with 3 phases from
    // 2005-03-01 that is 5 * 2 = 10 days later, 2005-03-11. One still under construction keeps the
    // default date.
    if (curPhase == phases) {
        b->LastTaxPaid = start.AddDays(5 * (phases - 1));
    }
    return Put(s, b, curPhase < phases);
}

std::shared_ptr<world::Building> PlaceRoad(world::GameState& s, float x, float y,
                                           const std::string& texture) {
    auto b = std::make_shared<world::Building>();
    b->Key = s.PropCount.NextKey("r");
    b->Name = "Road";
    b->BuildingType = world::kRoadType;
    b->Cost = 100;
    b->CostToClear = 50;
    b->Textures = {texture};
    b->StartDate = world::Date(2005, 1, 2);
    b->PhaseDays = 1;
    b->CurPhase = 1;
    b->MaxPhases = 1;
    b->X = x;
    b->Y = y;
    return Put(s, b, false);
}

// Names 1 to 4 appear once and names 5 to 8 ten times each, 4 + 4 * 10 = 44, which must stay equal
// to the MaxPhases that PlaceExplosion sets.
std::vector<std::string> ExplosionTextures() {
    std::vector<std::string> names;
    for (int i = 1; i <= 4; ++i) {
        names.push_back("BLAST_" + std::to_string(i));
    }
    for (int i = 5; i <= 8; ++i) {
        for (int n = 0; n < 10; ++n) {
            names.push_back("BLAST_" + std::to_string(i));
        }
    }
    return names;
}

std::shared_ptr<world::Building> PlaceExplosion(world::GameState& s, float x, float y,
                                                float curPhase, world::Date start) {
    auto b = std::make_shared<world::Building>();
    b->Key = s.PropCount.NextKey("e");
    b->BuildingType = world::kExplosionType;
    b->Textures = ExplosionTextures();
    b->StartDate = start;
    b->PhaseDays = 1;
    b->CurPhase = curPhase;
    b->MaxPhases = 44;
    b->X = x;
    b->Y = y;
    return Put(s, b, true);
}

std::shared_ptr<world::MoneyLabel> AddMoneyLabel(world::GameState& s, float x, float y,
                                                 const std::string& amount) {
    auto t = std::make_shared<world::MoneyLabel>();
    t->Key = s.PropCount.NextKey("t");
    t->Amount = amount;
    t->Color = world::kCostColor;
    t->X = x;
    t->Y = y;
    // The same label object is shared by both collections under one key.
    s.Transactions.Add(t->Key, t);
    s.Animations.Add(t->Key, t);
    return t;
}

std::vector<std::pair<int, int>> AllTilesInsideMap() {
    std::vector<std::pair<int, int>> tiles;
    for (int y = 0; y < world::kMapHeight; y += 16) {
        for (int x = 0; x < world::kMapWidth; x += 32) {
            if (world::IsValidTileOrigin(x, y) && world::TileInsideTerrain(x, y)) {
                tiles.emplace_back(x, y);
            }
        }
    }
    return tiles;
}

world::GameState FullWorld() {
    world::GameState s;
    world::Date start(2005, 3, 1);
    int i = 0;
    for (auto [x, y] : AllTilesInsideMap()) {
        auto fx = static_cast<float>(x);
        auto fy = static_cast<float>(y);
        // Tiles take the four kinds in turn. Cases 0 and 2 are unfinished and so enter Animations,
        // which makes every other tile an animating one.
        switch (i++ % 4) {
            case 0:
                PlaceBuilding(s, fx, fy, 4, 2, start);
                break;
            case 1:
                PlaceRoad(s, fx, fy, "ROAD_NS");
                break;
            case 2:
                PlaceExplosion(s, fx, fy, 7.25f, start);
                break;
            default:
                PlaceBuilding(s, fx, fy, 3, 3, start);
                break;
        }
    }
    for (int n = 0; n < 5; ++n) {
        AddMoneyLabel(s, 64.0f * n, 32, "Cost:Rs.100");
    }
    s.ViewState.OriginX = 320;
    s.ViewState.OriginY = 96;
    return s;
}

world::GameState SampleWorld() {
    world::GameState s;
    world::Date start(2005, 1, 10);
    PlaceBuilding(s, 128, 64, 3, 2, start);  // under construction
    PlaceBuilding(s, 32, 80, 2, 2, start);   // finished
    PlaceRoad(s, 64, 64, "ROAD_EW");
    PlaceExplosion(s, 96, 48, 2.75f, start);
    AddMoneyLabel(s, 128, 60, "Cost:Rs.5,000");
    // Set after the five objects have drawn their keys, so those keys do not depend on it.
    s.PropCount.Value = 57;
    s.ViewState.OriginX = 120;
    s.ViewState.OriginY = 64;
    return s;
}

world::GameState WithBalanceAndDate(const world::GameState& state, std::int32_t balance,
                                    world::Date date) {
    world::GameState copy = test_support::CloneState(state);
    copy.Balance = balance;
    copy.CurrentDate = date;
    return copy;
}

}  // namespace storetest
