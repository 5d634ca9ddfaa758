// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the map store tests: scratch folders, empty stores and small worlds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "world/Date.h"
#include "world/GameState.h"

namespace storetest {

// The day the worlds of tests that do not look at dates are saved on.
inline const world::Date kSaveDay(2005, 4, 1);

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Creates "map.mdb" with both tables and no records in `dir`; returns its path.
std::filesystem::path MakeEmptyStore(const std::filesystem::path& dir);

// Places objects the way the game rules do: next key, Buildings, TileIndex, CellList, Animations.
std::shared_ptr<world::Building> PlaceBuilding(world::GameState& s, float x, float y,
                                               std::int16_t phases, float curPhase,
                                               world::Date start);
std::shared_ptr<world::Building> PlaceRoad(world::GameState& s, float x, float y,
                                           const std::string& texture);
std::shared_ptr<world::Building> PlaceExplosion(world::GameState& s, float x, float y,
                                                float curPhase, world::Date start);
std::shared_ptr<world::MoneyLabel> AddMoneyLabel(world::GameState& s, float x, float y,
                                                 const std::string& amount);

// The 44 texture names of an explosion.
std::vector<std::string> ExplosionTextures();

// Every valid tile origin inside the map (the rules' placement area), row by row.
std::vector<std::pair<int, int>> AllTilesInsideMap();

// A world with every tile inside the map occupied: roads, finished buildings, and every other
// tile animating (buildings under construction and explosions), plus a few money labels.
world::GameState FullWorld();

// A world with one object of each kind, a money label, PropCount 57 and the view at (120, 64).
world::GameState SampleWorld();

// An independent copy of `state` holding this balance and date, as a save stores them.
world::GameState WithBalanceAndDate(const world::GameState& state, std::int32_t balance,
                                    world::Date date);

}  // namespace storetest
