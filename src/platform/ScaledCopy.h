// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-number picture scaling: every pixel becomes an n x n block (nearest neighbour).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Surface.h"
#include "platform/Types.h"

namespace platform {

// Copies the w x h pixels at src (rows srcPitch bytes apart) to dst, rows dstPitch bytes apart,
// each as an n x n block. Both are 32-bit pixels and must not overlap; nothing is clipped.
void ScalePixels(const std::uint32_t* src, std::ptrdiff_t srcPitch, std::uint32_t* dst,
                 std::ptrdiff_t dstPitch, int w, int h, int n);

// The area of src (cut to src) scaled by n onto dst with its top-left corner at (dx, dy).
// Only whole blocks are drawn: a source pixel whose block would stick out of dst is left out.
void CopyScaled(const Surface& src, Rect area, Surface& dst, int dx, int dy, int n);

}  // namespace platform
