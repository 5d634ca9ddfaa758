// A picture of the whole map with every object on it (no highlight, no money labels), from
// which frames copy their view while the objects in view are the ones it was drawn with.
#pragma once

#include <vector>

#include "platform/Surface.h"
#include "render/SceneItems.h"

namespace render {

class ObjectLayer {
public:
    enum class Fit {
        Usable,    // the layer's pixels under the view are the frame's, highlight aside
        Stale,     // objects in view changed since the layer was drawn: draw it again
        Unusable,  // this view cannot come from a map-wide picture (see Check)
    };

    // Compares the objects the layer shows inside the view with the items a frame of that view
    // draws. Views reaching outside the map, sprites at half-pixel positions and wide sprites
    // whose tile the frame leaves out (beside the view) make the layer Unusable.
    Fit Check(const MapView& view, const std::vector<SceneItem>& items) const;

    // Draws terrain and all objects of the map again.
    void Rebuild(const world::GameState& state, const Textures& textures,
                 const platform::Surface& terrain);

    const platform::Surface& Picture() const { return picture_; }

private:
    struct Drawn {
        const Texture* sprite;
        platform::Rect rect;  // map pixels
        int tileX;
    };

    platform::Surface picture_;
    std::vector<Drawn> drawn_;
    std::vector<SceneItem> scratch_;
    bool valid_ = false;
};

}  // namespace render
