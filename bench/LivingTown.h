// SPDX-License-Identifier: GPL-3.0-or-later
// A living town for idle measurements: complete cottages in the view at the map's corner whose
// monthly taxes fall due on different days, so that money labels rise on nearly every day.
#pragma once

#include <memory>

#include "world/CellList.h"
#include "world/GameState.h"

namespace bench {

// Places count complete cottages (at most 96) on every other row of the view at the map's
// corner; about count / 30 of them book their tax on each of the next 30 days.
inline void BuildLivingTown(world::GameState& state, int count = 88) {
    int placed = 0;
    for (int y = 64; y <= 416 && placed < count; y += 32) {
        for (int x = 64; x <= 512 && placed < count; x += 64, ++placed) {
            auto b = std::make_shared<world::Building>();
            b->Key = state.PropCount.NextKey("b");
            b->Name = "Cottage";
            b->BuildingType = "House1";
            b->Cost = 5000;
            b->CostToClear = 500;
            b->TaxPayment = 300;
            b->AllowSelection = "True";
            b->Textures = {"BLD_1A", "BLD_1B", "BLD_1C"};
            b->MaxPhases = 3;
            b->CurPhase = 3;
            b->PhaseDays = 3;
            b->StartDate = state.CurrentDate.AddDays(-60);
            b->LastTaxPaid = state.CurrentDate.AddDays(-(placed % 30));
            b->X = static_cast<float>(x);
            b->Y = static_cast<float>(y);
            state.Buildings.Add(b->Key, b);
            state.Tiles.Add(b->X, b->Y, b->Key);
            world::AddToCellList(state.CellList, b->X, b->Y);
        }
    }
}

}  // namespace bench
