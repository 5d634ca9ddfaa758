// SPDX-License-Identifier: GPL-3.0-or-later
// Collecting the visible map objects of a frame.
#include "render/SceneItems.h"

#include <algorithm>

#include "world/CellList.h"
#include "world/Geometry.h"
#include "world/Rounding.h"

namespace render {

// Turns CellList into the sprites a view shows and paints them. CollectSceneItems resolves each
// entry to its object and phase sprite and stores an unrounded map position; DrawScene later
// converts that to view pixels through ViewX and ViewY. DrawScene paints from back to front,
// terrain first, then the items in the order given, so that order decides which sprite covers
// which. Every sprite goes through CopyClipped, which keeps the drawing inside the clip.
int SceneItem::ViewX(int OriginX) const {
    // The origin is subtracted before rounding, so a half is settled by the view position: mapX
    // 12.5 gives 2 at OriginX 10 but 4 at OriginX 9.
    return static_cast<int>(world::RoundHalfEven(mapX - OriginX));
}
int SceneItem::ViewY(int OriginY) const {
    return static_cast<int>(world::RoundHalfEven(mapY - OriginY));
}

void CollectSceneItems(const world::GameState& state, const Textures& textures, const MapView& view,
                       std::vector<SceneItem>& items) {
    items.clear();
    if (!state.CellList) {
        return;
    }
    for (const std::string& entry : *state.CellList) {
        const std::optional<world::CellListPosition> tile = world::ParseCellListEntry(entry);
        if (!tile) {
            continue;
        }
        const int x = tile->X;
        const int y = tile->Y;
        if (!(x + world::kTileWidth > view.OriginX && x < view.OriginX + view.width)) {
            continue;
        }
        const world::OccupiedTile* cell = state.Tiles.Item(world::CellKey(x, y));
        if (cell == nullptr) {
            continue;
        }
        const std::shared_ptr<world::Building>* found = state.Buildings.Find(cell->Data);
        if (found == nullptr || !*found) {
            continue;
        }
        const world::Building& b = **found;
        const long phase = world::RoundHalfEven(b.CurPhase);
        if (phase < 1 || phase > static_cast<long>(b.Textures.size())) {
            continue;
        }
        const Texture* sprite = textures.GetTexture(b.Textures[phase - 1]);
        if (sprite == nullptr) {
            continue;
        }
        const int w = sprite->Picture.Width();
        const int h = sprite->Picture.Height();
        // Tall sprites reach upwards from their tile. With y = 100 and the view ending at 80, a
        // sprite 61 high starts at 70 and is kept, while one 31 high starts at 100 and is dropped.
        if (!(y + world::kTileHeight > view.OriginY &&
              y - (h - kGroundHeight) < view.OriginY + view.height)) {
            continue;
        }
        // Centres the sprite on the tile's width and puts its row 30 at the ground row. Dividing
        // by 2.0 keeps the half pixel of an odd difference for ViewX to round.
        items.push_back(SceneItem{&b, sprite, x, y, b.X - (w - world::kTileWidth) / 2.0,
                                  static_cast<double>(b.Y) - (h - kGroundHeight)});
    }
}

void DrawScene(platform::Surface& dst, const platform::Surface& terrain, const MapView& view,
               const platform::Rect& clip0, const std::vector<SceneItem>& items,
               const HoverDraw& hover, const HighlightFn& highlight) {
    using platform::Rect;
    const Rect clip = Intersect(clip0, view.Rect());
    if (clip.w <= 0 || clip.h <= 0) {
        return;
    }
    // Black shows only where the terrain does not reach; elsewhere the copy covers it.
    const Rect terrainInView{-view.OriginX, -view.OriginY, terrain.Width(), terrain.Height()};
    // At OriginX -10 the terrain starts at view column 10, so a clip from column 0 is not fully
    // covered and is blackened first.
    if (Intersect(clip, terrainInView) != clip) {
        dst.Fill(clip, platform::Rgb{0, 0, 0});
    }
    dst.Copy(terrain, Rect{view.OriginX + clip.x, view.OriginY + clip.y, clip.w, clip.h}, clip.x,
             clip.y);

    const platform::Surface* select = hover.select ? &hover.select->Picture : nullptr;
    const int selX = hover.HoveredX - view.OriginX;
    const int selY = hover.HoveredY - view.OriginY;
    // SELECT goes down before the items, so objects standing in front of the hovered tile cover
    // it.
    if (hover.toolActive && select) {
        CopyClipped(dst, *select, Rect{0, 0, select->Width(), select->Height()}, selX, selY, clip,
                    platform::kPureGreen);
    }
    for (const SceneItem& item : items) {
        const int w = item.Width();
        const int h = item.Height();
        const int x = item.ViewX(view.OriginX);
        const int y = item.ViewY(view.OriginY);
        CopyClipped(dst, item.sprite->Picture, Rect{0, 0, w, h}, x, y, clip, platform::kPureGreen);
        const world::Building& b = *item.building;
        // The match is on the object's own position, not the item's tile, and is exact: an object
        // at a fractional position is never highlighted.
        if (!hover.toolActive || b.X != static_cast<float>(hover.HoveredX) ||
            b.Y != static_cast<float>(hover.HoveredY)) {
            continue;
        }
        if (world::IsNonCatalogue(b)) {
            if (select) {  // the highlight shows on top of a road or an explosion
                CopyClipped(dst, *select, Rect{0, 0, select->Width(), select->Height()}, selX, selY,
                            clip, platform::kPureGreen);
            }
        } else {
            // The highlight buffer may be larger than this sprite: copy only the sprite's size.
            CopyClipped(dst, highlight(*item.sprite), Rect{0, 0, w, h}, x, y, clip,
                        platform::kPureGreen);
            if (select) {
                // The building has just covered SELECT, so only its front rows are drawn again, at
                // their usual place; the rear half stays behind the building.
                CopyClipped(dst, *select,
                            Rect{0, kSelectFrontRow, select->Width(), kSelectFrontRows}, selX,
                            selY + kSelectFrontRow, clip, platform::kPureGreen);
            }
        }
    }
}

void CopyClipped(platform::Surface& dst, const platform::Surface& src, platform::Rect srcRect,
                 int dx, int dy, const platform::Rect& clip, platform::Rgb key) {
    const platform::Rect part = Intersect(platform::Rect{dx, dy, srcRect.w, srcRect.h}, clip);
    if (part.w <= 0) {
        return;
    }
    // The part is in dst coordinates and is shifted back into src: with dx = 10 and a clip
    // starting at 14, copying starts 4 columns into srcRect.
    dst.CopyTransparent(
        src, platform::Rect{srcRect.x + part.x - dx, srcRect.y + part.y - dy, part.w, part.h},
        part.x, part.y, key);
}

}  // namespace render
