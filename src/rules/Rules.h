// The game rules on one world: money, construction, roads, blasting, the calendar and the daily
// cycle. They need no window: what they show goes through a GameHost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "rules/GameHost.h"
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

class Rules {
public:
    // All three live as long as the rules; the objects file is read at each action.
    Rules(world::GameState& state, GameHost& host, const data::RoadObjects& objects);

    // True when the amount is not above the balance; otherwise shows the not-enough-money
    // message. Plays no sound and changes nothing else.
    bool CanAfford(std::int64_t amount, std::string_view actionText);
    // Adds the amount to the balance and, unless silent, puts a money label on the tile.
    void AddTransaction(float X, float Y, std::int64_t amount, bool silent);

    void ConstructBuilding();  // places the picked catalogue entry on the hovered tile
    void BuildRoad();          // lays the selected road shape on the hovered tile
    void BlastCell();          // clears the hovered tile and leaves an explosion on it

    // The calendar: ms of play have passed. While the clock runs and is not paused, a day passes
    // once its 1000 ms are full: the date steps on and DateChanged runs. A late call passes one
    // day only and the next day starts afresh (no catch-up), as a late timer tick does.
    void AdvanceClock(std::uint32_t ms);
    // Stops or restarts the calendar; the day's progress is kept across the pause.
    void SetPaused(bool paused);

    // The day handler, run after each day step: the window's frame statistics, then the monthly
    // tax pass.
    void DateChanged(world::Date dDate);
    // One the animation timer tick: construction phases, explosions and money labels.
    void AnimationTick();

private:
    // Steps shared by the three tile actions.
    bool TileAccepted(std::int32_t x, std::int32_t y);
    enum class TileState { Free, ReplacedExplosion, Occupied };
    TileState ClearExplosionFor(const std::string& cellKey);
    void RemoveObject(const std::string& key);
    // Puts a new object on tile (X, Y): into the object and cell containers, and into the tile
    // list when newTile (a tile taken over from what stood there is in it already).
    void PlaceObject(const std::shared_ptr<world::Building>& object, std::int32_t X, std::int32_t Y,
                     bool newTile);

    world::GameState& state_;
    GameHost& host_;
    const data::RoadObjects& objects_;
};

}  // namespace rules
