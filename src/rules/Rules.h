// SPDX-License-Identifier: GPL-3.0-or-later
// The game rules on one world: money, construction, roads, blasting, the calendar and the daily
// cycle. They need no window: what they show goes through a GameHost.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rules/ActionResult.h"
#include "rules/FinanceWarnings.h"
#include "rules/GameHost.h"
#include "world/CatalogueEntry.h"
#include "world/Date.h"
#include "world/GameState.h"

namespace data {
class RoadObjects;
}  // namespace data

namespace rules {

// The two-line refusal texts shown in the message window.
std::string NotEnoughMoneyMessage(std::string_view actionText);
inline constexpr const char* kOccupiedMessage =
    "Can't construct here... this place\r\nis already occupied";

// The accounts' kind of a booking.
world::LedgerKind LedgerKindOf(BookingKind kind);
// The booking kind of a building's monthly tax: by its catalogue group, upkeep when negative.
BookingKind TaxKindOf(const world::Building& building);

// Shows an action's result the way the game always does: the refusal in the message window,
// an accepted action's new frame, then the sound.
void ShowActionResult(const ActionResult& result, GameHost& host);

class Rules {
public:
    // All three live as long as the rules; the objects file is read at each action.
    Rules(world::GameState& state, GameHost& host, const data::RoadObjects& objects);

    // The player's three actions on a tile, each checked first (nothing changes while it is)
    // and then applied. The result says what to show; the rules show nothing themselves.
    // Construct places entry (nullptr: nothing picked in the catalogue).
    ActionResult Construct(world::Tile tile, const world::CatalogueEntry* entry);
    // LayRoad lays the road piece of the sprite shape (empty: no shape chosen).
    ActionResult LayRoad(world::Tile tile, const std::string& shape);
    // Blast clears whatever stands on the tile and leaves an explosion playing on it.
    ActionResult Blast(world::Tile tile);

    // Whether the balance covers the amount.
    bool CanAfford(std::int64_t amount) const { return amount <= state_.Balance; }

    // Every change of the balance passes here: the amount is added and, with a label, a money
    // label rises from the tile. The booking also goes to the observer when there is one.
    void Book(const Booking& booking, bool label);
    std::function<void(const Booking&)> onBooking;

    // The calendar: ms of play have passed. While the clock runs and is not paused, a day passes
    // once its 1000 ms are full: the date steps on and DateChanged runs. A late call passes one
    // day only and the next day starts afresh (no catch-up), as a late timer tick does.
    void AdvanceClock(std::uint32_t ms);
    // Stops or restarts the calendar; the day's progress is kept across the pause.
    void SetPaused(bool paused);

    // The day handler, run after each day step: the window's frame statistics, the month in the
    // accounts, the monthly tax pass, then the warnings of the day's forecast.
    void DateChanged(world::Date today);
    // One tick of the animation timer: construction phases, explosions and money labels.
    void AnimationTick();

private:
    // Checks shared by the three tile actions; each fills the refusal and returns false when
    // the action cannot go on.
    static bool TileAccepted(world::Tile tile, ActionResult& result);
    bool Affordable(std::int64_t amount, std::string_view actionText, ActionResult& result) const;
    enum class TileState { Free, Explosion, Occupied };
    TileState StateOf(const std::string& cellKey) const;
    // Removes what stands on the tile (an explosion a new object takes the place of, or what a
    // blast clears) from every container.
    void ClearTile(const std::string& cellKey);
    // For a new object on the tile: refuses an occupied tile, else clears a running explosion
    // from it. True when the tile was free (a new one for the tile list).
    std::optional<bool> TakeTile(world::Tile tile, ActionResult& result);
    void RemoveObject(const std::string& key);
    // Books the action's cost with its label and fills the accepted result.
    void Accept(ActionResult& result, BookingKind kind, const world::Building& object,
                std::int64_t cost, const char* sound);
    // Puts a new object on the tile: into the object and cell containers, and into the tile
    // list when newTile (a tile taken over from what stood there is in it already).
    void PlaceObject(const std::shared_ptr<world::Building>& object, world::Tile tile,
                     bool newTile);

    world::GameState& state_;
    GameHost& host_;
    const data::RoadObjects& objects_;
    FinanceWarnings warnings_;
};

}  // namespace rules
