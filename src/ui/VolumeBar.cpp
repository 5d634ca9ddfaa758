// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the volume bar.
#include "ui/VolumeBar.h"

#include <algorithm>

namespace ui {

// Turns a volume into a bar length and paints it: the volume is clamped to 0..100, and the added
// 50 rounds to the nearest pixel, so width 103 at volume 33 gives (3366 + 50) / 100 = 34.
int VolumeBarLength(int width, int volume) {
    const int v = std::clamp(volume, 0, 100);
    return std::max(0, ((width - 1) * v + 50) / 100);
}

void DrawVolumeBar(platform::Surface& strip, int volume) {
    strip.Clear(kVolumeBack);
    const int length = VolumeBarLength(strip.Width(), volume);
    if (length > 0)
        strip.Fill({1, 1, length, strip.Height() - 1}, kVolumeBar);
}

}  // namespace ui
