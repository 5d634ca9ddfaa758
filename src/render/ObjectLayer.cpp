// The map-wide object picture and the test of whether a frame may copy from it.
#include "render/ObjectLayer.h"

#include <cmath>

#include "world/Geometry.h"

namespace render {

namespace {

bool Whole(double v) {
    return v == std::floor(v) && std::fabs(v) < 1e9;
}

bool Overlaps(const platform::Rect& a, const platform::Rect& b) {
    return Intersect(a, b).w > 0;
}

}  // namespace

ObjectLayer::Fit ObjectLayer::Check(const MapView& view,
                                    const std::vector<SceneItem>& items) const {
    if (!valid_) {
        return Fit::Stale;
    }
    const platform::Rect onMap{view.mX, view.mY, view.width, view.height};
    if (Intersect(onMap, platform::Rect{0, 0, picture_.Width(), picture_.Height()}) != onMap) {
        return Fit::Unusable;
    }
    // Walk both lists in drawing order, looking only at what reaches into the view.
    std::size_t next = 0;
    auto nextLiveItem = [&](Fit& fit) -> const SceneItem* {
        while (next < items.size()) {
            const SceneItem& item = items[next++];
            const platform::Rect r{item.ViewX(view.mX), item.ViewY(view.mY), item.Width(),
                                   item.Height()};
            if (!Overlaps(r, view.Rect())) {
                continue;
            }
            if (!Whole(item.mapX) || !Whole(item.mapY)) {
                fit = Fit::Unusable;  // its rounding depends on the view origin: no redraw helps
                return nullptr;
            }
            return &item;
        }
        fit = Fit::Stale;
        return nullptr;
    };
    for (const Drawn& d : drawn_) {
        if (!Overlaps(d.rect, onMap)) {
            continue;
        }
        if (!(d.tileX + world::kTileWidth > view.mX && d.tileX < view.mX + view.width)) {
            return Fit::Unusable;  // the frame leaves this one out; a redraw would not help
        }
        Fit fit = Fit::Usable;
        const SceneItem* live = nextLiveItem(fit);
        if (live == nullptr) {
            return fit;
        }
        if (live->sprite != d.sprite || live->mapX != d.rect.x || live->mapY != d.rect.y) {
            return Fit::Stale;
        }
    }
    Fit fit = Fit::Usable;
    if (nextLiveItem(fit) != nullptr) {
        return Fit::Stale;  // an object the layer does not have
    }
    return fit == Fit::Unusable ? Fit::Unusable : Fit::Usable;
}

void ObjectLayer::Rebuild(const world::GameState& state, const Textures& textures,
                          const platform::Surface& terrain) {
    const MapView whole{0, 0, terrain.Width(), terrain.Height()};
    if (picture_.Width() != whole.width || picture_.Height() != whole.height) {
        picture_ = platform::Surface(whole.width, whole.height);
    }
    CollectSceneItems(state, textures, whole, scratch_);
    DrawScene(picture_, terrain, whole, whole.Rect(), scratch_, HoverDraw{},
              [](const Texture& t) -> const platform::Surface& { return t.Picture; });
    drawn_.clear();
    for (const SceneItem& item : scratch_) {
        drawn_.push_back(Drawn{
            item.sprite, platform::Rect{item.ViewX(0), item.ViewY(0), item.Width(), item.Height()},
            item.tileX});
    }
    valid_ = picture_.Valid();
}

}  // namespace render
