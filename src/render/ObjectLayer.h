// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the whole map with every object on it (no highlight, no money labels), from
// which frames copy their view while the objects in view are the ones it was drawn with.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Surface.h"
#include "render/SceneItems.h"

namespace render {

class ObjectLayer {
public:
    enum class Fit {
        Usable,    // the layer's pixels under the view are the frame's, highlight aside
        Stale,     // objects in view changed since the layer was drawn: Update or Rebuild it
        Unusable,  // this view cannot come from a map-wide picture (see Check)
    };

    // Compares the objects the layer shows inside the view with the items a frame of that view
    // draws. Views reaching outside the map, sprites at half-pixel positions and wide sprites
    // whose tile the frame leaves out (beside the view) make the layer Unusable.
    Fit Check(const MapView& view, const std::vector<SceneItem>& items) const;

    // Draws terrain and all objects of the map again.
    void Rebuild(const world::GameState& state, const Textures& textures,
                 const platform::Surface& terrain);

    // Brings the objects the layer shows around the view in line with items (a frame's items
    // of that view) by drawing again only the areas of the tiles whose object changed. Returns
    // false, changing nothing, when that is not possible or not worth it (no picture yet, an
    // order it cannot follow, many changes): then Rebuild.
    bool Update(const MapView& view, const std::vector<SceneItem>& items,
                const platform::Surface& terrain);

    // The areas (map pixels) the last Update that returned true drew again.
    const std::vector<platform::Rect>& UpdatedAreas() const { return dirty_; }

    const platform::Surface& Picture() const { return picture_; }
    // Changes whenever the picture is drawn again, whole or in part.
    std::uint64_t Version() const { return version_; }

private:
    struct Drawn {
        const Texture* sprite;
        platform::Rect rect;  // map pixels
        int tileX, tileY;
        long long order;  // OrderOf the tile
    };

    // A number that sorts as the tile's CellList entry does ("-0016,0064"), or -1 for tiles
    // whose entry has more digits (those the merge does not handle).
    static long long OrderOf(int x, int y);

    static Drawn Record(const SceneItem& item);
    // Terrain, then every drawn object, inside area only.
    void Redraw(const platform::Surface& terrain, const platform::Rect& area);

    platform::Surface picture_;
    std::vector<Drawn> drawn_;
    std::vector<Drawn> next_;            // Update's new list, kept to reuse the storage
    std::vector<platform::Rect> dirty_;  // Update's areas to draw again
    std::vector<SceneItem> scratch_;
    bool valid_ = false;
    std::uint64_t version_ = 0;
    bool ordered_ = false;  // drawn_ strictly ascending by order, so Update can merge into it
};

}  // namespace render
