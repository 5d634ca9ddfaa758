// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of the explosion that blasting leaves on a tile.
#pragma once

#include <string>
#include <vector>

namespace rules {

// "BLAST_1" to "BLAST_4" once each, then "BLAST_5" to "BLAST_8" ten times each: 44 frames.
const std::vector<std::string>& ExplosionTextures();

}  // namespace rules
