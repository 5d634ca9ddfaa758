// SPDX-License-Identifier: GPL-3.0-or-later
// Ground lots and construction props shared by the building pictures.
#pragma once

#include "Shapes.h"

namespace art {

// Full-tile grounds.
void GrassLot(Shapes& s);
void PavedLot(Shapes& s, Color paver = Rgb(196, 190, 178));
void DirtLot(Shapes& s, float margin = 0.1f);  // dirt inside a grass margin

// A flagstone path on the ground from (u0, v0) to (u1, v1), `w` tile units wide.
void Path(Shapes& s, float u0, float v0, float u1, float v1, float w, Color c = Rgb(200, 188, 160));

// Scaffolding on the two visible sides of a box footprint.
void Scaffold(Shapes& s, float u0, float u1, float v0, float v1, float h1, float level);
// A concrete skeleton: slabs every floorH with columns, `floors` high, the top `open` floors
// without walls.
void Skeleton(Shapes& s, float u0, float u1, float v0, float v1, int floors, float floorH,
              float h0 = 0);
// A concrete slab foundation with rebar sticking out.
void Foundation(Shapes& s, float u0, float u1, float v0, float v1, float h, bool rebar);
// Wooden stakes at the corners of a footprint joined by a string.
void Stakes(Shapes& s, float u0, float u1, float v0, float v1);
void Planks(Shapes& s, float u, float v, float len);  // a stack of planks along u
void Bricks(Shapes& s, float u, float v);             // a pallet of bricks

}  // namespace art
