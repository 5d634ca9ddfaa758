// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for the interface: cursors with their hot spots, toolbar icons and the logo.
#pragma once

#include <string>
#include <vector>

#include "Buildings.h"

namespace art {

struct CursorSet {
    std::vector<NamedImage> images;             // 32 x 32 RGBA, named CURSOR, CURSOR_BUILD, ...
    std::vector<std::pair<int, int>> hotspots;  // one per image, same order
};

CursorSet MakeCursors();
bool WriteHotspots(const CursorSet& set, const std::string& path);

// TLB_<KEY> for the eleven toolbar keys, 16 x 16 RGBA.
std::vector<NamedImage> MakeToolbarIcons();

// The launcher's 222 x 167 title picture.
Image MakeLogo();

// The desktop icon (the logo's island on a clear background) at 32, 48, 64, 128 and 256
// pixels square, named tolvane-SIZE.
std::vector<NamedImage> MakeAppIcons();

}  // namespace art
