// SPDX-License-Identifier: GPL-3.0-or-later
// The view record: view origin, pointer, hovered tile and tool state; and the view clamp.
#pragma once

#include <cstdint>

namespace world {

// Values of ViewStateRecord::Tool.
inline constexpr std::int32_t kToolNone = 0;       // a left click centres the view
inline constexpr std::int32_t kToolConstruct = 1;  // "CONSTRUCT"
inline constexpr std::int32_t kToolRoad = 2;       // "ROAD"
inline constexpr std::int32_t kToolBlast = 3;      // "BLAST"
inline constexpr std::int32_t kToolInfo = 4;       // "INFO"

struct ViewStateRecord {
    std::int32_t OriginX = 0;      // map x shown at the view's left edge
    std::int32_t OriginY = 0;      // map y shown at the view's top edge
    std::int32_t LastOriginX = 0;  // view origin after the previous scroll step
    std::int32_t LastOriginY = 0;
    std::int32_t AnchorX = 0;  // drag-scroll anchor in view pixels
    std::int32_t AnchorY = 0;
    std::int32_t PointerX = 0;  // pointer in view pixels
    std::int32_t PointerY = 0;
    std::int32_t HoveredX = 0;  // origin of the hovered tile in map pixels
    std::int32_t HoveredY = 0;
    bool ToolActive = false;
    bool SelectionDrawn = false;
    std::int32_t Tool = kToolNone;

    bool operator==(const ViewStateRecord&) const = default;
};

// Clamps OriginX, OriginY so that the view stays on the terrain. The lower bound is applied first,
// so a view larger than the terrain would end with a negative origin.
void ValidateMovement(ViewStateRecord& view, std::int32_t viewWidth, std::int32_t viewHeight,
                      std::int32_t terrainWidth, std::int32_t terrainHeight);

}  // namespace world
