// SPDX-License-Identifier: GPL-3.0-or-later
// The pre-drawn map background: grass tiles on both lattices over dark green.
#pragma once

#include "platform/Surface.h"
#include "render/Textures.h"

namespace render {

inline constexpr int kTerrainWidth = 1280;
inline constexpr int kTerrainHeight = 640;
inline constexpr platform::Rgb kTerrainGround{32, 84, 4};

// The terrain picture: 1280 x 640, filled dark green, with GRASS (pure green transparent) at every
// main-lattice origin (64i, 32j) and every offset-lattice origin (64i + 32, 32j + 16).
platform::Surface BuildTerrain(const Textures& textures);

}  // namespace render
