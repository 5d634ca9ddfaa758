// SPDX-License-Identifier: GPL-3.0-or-later
// The world of one game: the view record, the map containers, the key counter, the money, the
// calendar and the player's picks in the catalogue and the road palette.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "world/CatalogueEntry.h"
#include "world/CellList.h"
#include "world/Cells.h"
#include "world/Containers.h"
#include "world/Date.h"
#include "world/Ledger.h"
#include "world/PropCount.h"
#include "world/ViewState.h"

namespace world {

// What a new town starts with in the bank, in rupees.
inline constexpr std::int32_t kStartingBalance = 200000;

// The calendar's clock: one game day per second of play while it runs and is not paused.
struct DayClock {
    static constexpr std::uint32_t kDayMs = 1000;

    bool Running = false;  // switched on at the end of the start-up
    bool Paused = false;   // the player has stopped the calendar
    // How far the current day has run; a pause keeps it, so pausing never costs or gives time.
    std::uint32_t ElapsedMs = 0;

    // Whether days pass now.
    bool Ticking() const { return Running && !Paused; }
    bool operator==(const DayClock&) const = default;
};

// One instance per game, handed to every subsystem by reference. Not copyable, because a copy
// would share its objects with the original.
struct GameState {
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    GameState(GameState&&) = default;
    GameState& operator=(GameState&&) = default;

    ViewStateRecord ViewState;
    BuildingList Buildings;
    world::TileIndex Tiles;
    CellListType CellList;
    AnimationList Animations;
    TransactionList Transactions;
    PropCounter PropCount;

    // The bank balance in rupees; it may become negative (a negative tax).
    std::int32_t Balance = 0;
    // The game date; each day step raises the day handler of the rules.
    Date CurrentDate{2004, 12, 31};
    DayClock Clock;
    // The accounts of the last months, kept with the town.
    Ledger Accounts;
    // The catalogue entry that the construct tool places; none while the catalogue is empty.
    std::optional<CatalogueEntry> PickedBuilding;
    // The road shape that the road tool lays (the pressed palette button); empty when none is.
    std::string SelectedRoad;
};

}  // namespace world
