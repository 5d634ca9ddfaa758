// SPDX-License-Identifier: GPL-3.0-or-later
// Clamping the view origin to the terrain.
#include "world/ViewState.h"

namespace world {

void ValidateMovement(ViewStateRecord& view, std::int32_t viewWidth, std::int32_t viewHeight,
                      std::int32_t terrainWidth, std::int32_t terrainHeight) {
    if (view.OriginX < 0) {
        view.OriginX = 0;
    }
    if (view.OriginY < 0) {
        view.OriginY = 0;
    }
    // 64-bit sums: an origin near the 32-bit limit must not overflow the comparison.
    if (static_cast<std::int64_t>(view.OriginX) + viewWidth > terrainWidth) {
        view.OriginX = terrainWidth - viewWidth;
    }
    if (static_cast<std::int64_t>(view.OriginY) + viewHeight > terrainHeight) {
        view.OriginY = terrainHeight - viewHeight;
    }
}

}  // namespace world
