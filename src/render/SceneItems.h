// SPDX-License-Identifier: GPL-3.0-or-later
// The map objects a view shows, in drawing order, and drawing them (or a part of the view).
#pragma once

#include <functional>
#include <vector>

#include "platform/Surface.h"
#include "render/Textures.h"
#include "world/GameState.h"

namespace render {

inline constexpr int kGroundHeight =
    31;  // a ground sprite's height; every sprite stands on its row 30
inline constexpr int kSelectFrontRow = 15;  // SELECT's front half: rows 15 to 30
inline constexpr int kSelectFrontRows = 16;

// A view onto the map: the map point shown at its top-left corner and its size.
struct MapView {
    int OriginX = 0, OriginY = 0, width = 0, height = 0;
    platform::Rect Rect() const { return {0, 0, width, height}; }
    bool operator==(const MapView&) const = default;
};

// One object as a frame draws it.
struct SceneItem {
    const world::Building* building = nullptr;
    const Texture* sprite = nullptr;
    int tileX = 0, tileY = 0;   // tile origin, from the CellList entry
    double mapX = 0, mapY = 0;  // sprite's top-left corner on the map (before rounding)

    int Width() const { return sprite->Picture.Width(); }
    int Height() const { return sprite->Picture.Height(); }
    // Top-left corner in the view, rounded half to even as pixel positions are.
    int ViewX(int OriginX) const;
    int ViewY(int OriginY) const;
};

// Walks CellList back to front and keeps the objects that the view may show: an entry outside
// the view horizontally is dropped before any lookup; vertically once its sprite (and so its
// height) is known. Entries whose cell, object or phase sprite is missing are dropped too.
void CollectSceneItems(const world::GameState& state, const Textures& textures, const MapView& view,
                       std::vector<SceneItem>& items);

// What the tile highlight needs: the hovered tile and the sprites involved.
struct HoverDraw {
    bool toolActive = false;
    int HoveredX = 0, HoveredY = 0;
    const Texture* select = nullptr;
};

// Composes the view's frame (without money labels) into dst, changing only the pixels inside
// clip: black, the terrain, SELECT on the hovered tile, the items with the highlighted one.
// highlight(sprite) returns the colour-adjusted copy of a building's sprite.
using HighlightFn = std::function<const platform::Surface&(const Texture&)>;
void DrawScene(platform::Surface& dst, const platform::Surface& terrain, const MapView& view,
               const platform::Rect& clip, const std::vector<SceneItem>& items,
               const HoverDraw& hover, const HighlightFn& highlight);

// Copies the part of src's rectangle that lands inside clip, leaving out pixels of colour key.
void CopyClipped(platform::Surface& dst, const platform::Surface& src, platform::Rect srcRect,
                 int dx, int dy, const platform::Rect& clip, platform::Rgb key);

}  // namespace render
