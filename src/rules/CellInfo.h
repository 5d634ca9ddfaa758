// SPDX-License-Identifier: GPL-3.0-or-later
// What the information window says about a tile: three coloured lines.
#pragma once

#include <cstdint>
#include <string>

#include "world/Date.h"
#include "world/GameState.h"
#include "world/Objects.h"

namespace rules {

struct InfoLine {
    std::string Text;
    world::RgbColor Color{255, 255, 255};  // of the coloured copy; the shadow is black
    bool Visible = true;

    bool operator==(const InfoLine&) const = default;
};

struct CellInfo {
    InfoLine Name;
    InfoLine CostToClear;
    InfoLine Days;  // days left or the monthly tax; hidden when empty
    // For a complete building: the months its taxes still need to repay its price, or that
    // they have; hidden otherwise.
    InfoLine Payback{{}, {255, 255, 255}, false};

    bool operator==(const CellInfo&) const = default;
};

// Name colours by what stands on the tile.
inline constexpr world::RgbColor kGrassColor{0, 255, 0};
inline constexpr world::RgbColor kBareLandColor{248, 181, 41};
inline constexpr world::RgbColor kHouseColor{255, 64, 64};
inline constexpr world::RgbColor kOfficeColor{66, 129, 204};
inline constexpr world::RgbColor kParkColor{0, 255, 0};
inline constexpr world::RgbColor kOtherColor{192, 192, 192};

// The texts before the window is first filled.
CellInfo InitialCellInfo();

// The lines for the tile at (X, Y) on the given day (the information window's SetCoordinates).
// The clearing cost is what blasting the tile would book: the object's clearing cost, or the
// blasting price when there is none (grass, a running explosion, an object clearing for free).
CellInfo DescribeCell(const world::GameState& state, std::int32_t X, std::int32_t Y,
                      world::Date today, std::int32_t blastPrice);

// The payback line of a complete building: how many more monthly taxes it needs to have repaid
// its price, counted from the taxes booked so far (its LastTaxPaid, 30 days apart from its
// completion).
std::string PaybackText(const world::Building& building);

}  // namespace rules
