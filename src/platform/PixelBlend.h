// SPDX-License-Identifier: GPL-3.0-or-later
// Blending pixels that carry their own alpha over others, several at a time, with SDL's results.
#pragma once

#include <cstdint>

namespace platform {

// Blends count pixels of src (alpha in the top byte, then red, green, blue) over the count
// pixels of the game's surfaces at dst: the same pixels as SDL's blit of a blending surface,
// wherever BlendPixelsLikeSdl() holds.
void BlendPixels(const std::uint32_t* src, std::uint32_t* dst, int count);

// The same blend done by SDL's own blit: what BlendPixels must match.
void BlendPixelsWithSdl(const std::uint32_t* src, std::uint32_t* dst, int count);

// Whether BlendPixels gives SDL's pixels with this SDL on this processor (SDL picks its blending
// code by both). Checked once, over every alpha with a spread of source and target values; where
// it does not hold, text is blended by SDL itself.
bool BlendPixelsLikeSdl();

}  // namespace platform
