// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's lines for a tile.
#include "rules/CellInfo.h"

#include <algorithm>

#include "world/Geometry.h"
#include "world/Money.h"
#include "world/TaxRhythm.h"

namespace rules {

namespace {

// The match is exact and case-sensitive; a type other than these three, a road's included, falls
// through to grey.
world::RgbColor NameColor(const std::string& type) {
    if (type == "House") {
        return kHouseColor;
    }
    if (type == "Office") {
        return kOfficeColor;
    }
    if (type == "Park") {
        return kParkColor;
    }
    return kOtherColor;
}

}  // namespace

// The colours stay at their white default and Payback stays hidden, since only DescribeCell turns
// it on.
CellInfo InitialCellInfo() {
    CellInfo info;
    info.Name.Text = "Name";
    info.CostToClear.Text = "Cost To Clear";
    info.Days.Text = "Days Left: 0";
    return info;
}

// Works from dates, as no count of booked taxes is kept. With Cost 1000, TaxPayment 300 and
// LastTaxPaid 60 days after completion, booked is 2, owed is 400 and the result is 2 months.
std::string PaybackText(const world::Building& building) {
    // Phases advance on their exact days, so the completion day follows from the start.
    const world::Date completed =
        building.StartDate.AddDays(world::DaysToComplete(building.PhaseDays, building.MaxPhases));
    // The floor of zero covers a LastTaxPaid before the completion day; the division drops a part
    // month.
    const std::int64_t booked =
        std::max<std::int64_t>(0, world::DaysBetween(completed, building.LastTaxPaid)) /
        world::kTaxIntervalDays;
    const std::int64_t owed = std::int64_t{building.Cost} - booked * building.TaxPayment;
    if (owed <= 0) {
        return "Price Paid Back";
    }
    // Must come before the division below, which a zero tax would break.
    if (building.TaxPayment <= 0) {
        return "Never Pays Back";
    }
    // Rounds up, because a part of a month's tax still takes a whole month to arrive.
    const std::int64_t months = (owed + building.TaxPayment - 1) / building.TaxPayment;
    return "Pays Back In: " + std::to_string(months) + (months == 1 ? " Month" : " Months");
}

CellInfo DescribeCell(const world::GameState& state, std::int32_t X, std::int32_t Y,
                      world::Date today, std::int32_t blastPrice) {
    CellInfo info;
    std::int64_t clearCost = 0;
    info.Name.Text = "Grass";
    info.Name.Color = kGrassColor;

    const world::OccupiedTile* cell = state.Tiles.Item(world::CellKey(X, Y));
    // The empty check guards the index; StateOf tells explosions by the same prefix.
    const bool explosion =
        cell != nullptr && !cell->Data.empty() && cell->Data[0] == world::kExplosionPrefix;
    const world::Building* object = nullptr;
    // An explosion is stored in Buildings too, so it is kept out of the lookup to read as bare
    // land.
    if (cell != nullptr && !explosion) {
        if (const auto* found = state.Buildings.Find(cell->Data)) {
            object = found->get();
        }
    }
    if (explosion) {
        info.Name.Text = "Bare Land";
        info.Name.Color = kBareLandColor;
    } else if (object != nullptr) {
        info.Name.Text = object->Name;
        info.Name.Color = NameColor(object->BuildingType);
        clearCost = object->CostToClear;
        if (object->CurPhase != object->MaxPhases) {
            // Phases start at 1, so one step fewer than MaxPhases is left: 4 phases of 5 days take
            // 15 days, and 6 days after the start 9 are left.
            const std::int64_t total =
                std::int64_t{object->PhaseDays} * (std::int64_t{object->MaxPhases} - 1);
            info.Days.Text = "Days Left: " +
                             std::to_string(total - world::DaysBetween(object->StartDate, today));
        } else {
            info.Days.Text = "Monthly Tax Income: " + world::RupeeText(object->TaxPayment);
            // The monthly tax pass skips non-catalogue objects, so they have no payback to show.
            if (!world::IsNonCatalogue(*object)) {
                info.Payback.Text = PaybackText(*object);
                info.Payback.Visible = true;
            }
        }
    }
    if (clearCost == 0) {
        clearCost = blastPrice;  // as blasting books it
    }
    // A cell naming no object (only a damaged map has one) reads as grass.
    info.CostToClear.Text = "Cost To Clear: " + world::RupeeText(clearCost);
    // Grass and explosions set no text here, which hides the line.
    info.Days.Visible = !info.Days.Text.empty();
    return info;
}

}  // namespace rules
