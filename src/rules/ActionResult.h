// SPDX-License-Identifier: GPL-3.0-or-later
// What a player's action on the town did: accepted or refused and why, the money it booked, the
// sound that goes with it and the tiles whose contents changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/Geometry.h"

namespace rules {

// Why money moved; every booking carries one, so the town's accounts can be kept by kind. The
// tax of a building goes by its catalogue group; a negative tax is upkeep.
enum class BookingKind { Construction, Road, Blasting, TaxHouses, TaxOffices, TaxParks, Upkeep };

struct Booking {
    BookingKind Kind = BookingKind::Construction;
    std::int64_t Amount = 0;  // rupees; costs are negative
    world::Tile At;

    bool operator==(const Booking&) const = default;
};

struct ActionResult {
    bool Accepted = false;
    // The message window's text for a refusal; empty for an accepted action and for a refusal
    // that only sounds (a tile outside the map).
    std::string Refusal;
    std::string Sound;  // "BUILD", "BLAST", "ERROR" or empty (a refusal for want of money)
    std::vector<Booking> Bookings;
    std::vector<world::Tile> ChangedTiles;
};

}  // namespace rules
