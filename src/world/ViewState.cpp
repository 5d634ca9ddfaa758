// Clamping the view origin to the terrain.
#include "world/ViewState.h"

namespace world {

void ValidateMovement(ViewStateRecord& view, std::int32_t viewWidth, std::int32_t viewHeight,
                      std::int32_t terrainWidth, std::int32_t terrainHeight) {
    if (view.mX < 0) {
        view.mX = 0;
    }
    if (view.mY < 0) {
        view.mY = 0;
    }
    // 64-bit sums: an origin near the 32-bit limit must not overflow the comparison.
    if (static_cast<std::int64_t>(view.mX) + viewWidth > terrainWidth) {
        view.mX = terrainWidth - viewWidth;
    }
    if (static_cast<std::int64_t>(view.mY) + viewHeight > terrainHeight) {
        view.mY = terrainHeight - viewHeight;
    }
}

}  // namespace world
