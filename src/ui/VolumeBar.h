// SPDX-License-Identifier: GPL-3.0-or-later
// The jukebox's volume bar: a light bar over a dark strip, as long as the volume says.
#pragma once

#include "platform/Surface.h"
#include "platform/Types.h"

namespace ui {

inline constexpr platform::Rgb kVolumeBack{100, 100, 100};
inline constexpr platform::Rgb kVolumeBar{168, 168, 168};

// Pixel length of the bar in a strip of the given width: (width - 1) x volume / 100, rounded,
// so 102 at volume 100 and 51 at volume 50 in the 103-pixel strip.
int VolumeBarLength(int width, int volume);

// Clears the strip and fills columns 1 .. length and rows 1 .. bottom with the bar colour.
void DrawVolumeBar(platform::Surface& strip, int volume);

}  // namespace ui
