// SPDX-License-Identifier: GPL-3.0-or-later
// The map-wide object picture and the test of whether a frame may copy from it.
#include "render/ObjectLayer.h"

#include <algorithm>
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

// Beyond this many changed tiles, or a quarter of the map's area, drawing it all is as cheap.
constexpr std::size_t kMaxDirtyAreas = 64;

}  // namespace

ObjectLayer::Fit ObjectLayer::Check(const MapView& view,
                                    const std::vector<SceneItem>& items) const {
    if (!valid_) {
        return Fit::Stale;
    }
    const platform::Rect onMap{view.OriginX, view.OriginY, view.width, view.height};
    if (Intersect(onMap, platform::Rect{0, 0, picture_.Width(), picture_.Height()}) != onMap) {
        return Fit::Unusable;
    }
    // Walk both lists in drawing order, looking only at what reaches into the view.
    std::size_t next = 0;
    auto nextLiveItem = [&](Fit& fit) -> const SceneItem* {
        while (next < items.size()) {
            const SceneItem& item = items[next++];
            const platform::Rect r{item.ViewX(view.OriginX), item.ViewY(view.OriginY), item.Width(),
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
        if (!(d.tileX + world::kTileWidth > view.OriginX && d.tileX < view.OriginX + view.width)) {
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
    ordered_ = true;
    for (const SceneItem& item : scratch_) {
        drawn_.push_back(Record(item));
        ordered_ = ordered_ && drawn_.back().order >= 0 &&
                   (drawn_.size() < 2 || drawn_[drawn_.size() - 2].order < drawn_.back().order);
    }
    valid_ = picture_.Valid();
    ++version_;
}

long long ObjectLayer::OrderOf(int x, int y) {
    // Entries are Y then X, each zero-filled to four digits after an optional minus sign, and
    // compared as text: every negative number before the others, and negatives by their digits.
    auto rank = [](int v) { return v < 0 ? -10000LL - v : static_cast<long long>(v); };
    if (x < -9999 || x > 9999 || y < -9999 || y > 9999) {
        return -1;
    }
    return (rank(y) + 20000) * 40000 + rank(x) + 20000;
}

ObjectLayer::Drawn ObjectLayer::Record(const SceneItem& item) {
    return Drawn{item.sprite,
                 platform::Rect{item.ViewX(0), item.ViewY(0), item.Width(), item.Height()},
                 item.tileX, item.tileY, OrderOf(item.tileX, item.tileY)};
}

bool ObjectLayer::Update(const MapView& view, const std::vector<SceneItem>& items,
                         const platform::Surface& terrain) {
    if (!valid_ || !ordered_ || terrain.Width() != picture_.Width() ||
        terrain.Height() != picture_.Height()) {
        return false;
    }
    const platform::Rect onMap{view.OriginX, view.OriginY, view.width, view.height};
    // The drawn objects a frame of this view would have among its items (the same tests as
    // CollectSceneItems), and those Check compares: when the frame lacks one, it is gone.
    auto inScope = [&](const Drawn& d) {
        const bool column =
            d.tileX + world::kTileWidth > view.OriginX && d.tileX < view.OriginX + view.width;
        const bool row = d.tileY + world::kTileHeight > view.OriginY &&
                         d.tileY - (d.rect.h - kGroundHeight) < view.OriginY + view.height;
        return column && (row || Overlaps(d.rect, onMap));
    };
    auto changed = [this](const platform::Rect& r) {
        if (r.w > 0 && r.h > 0) {
            dirty_.push_back(r);
        }
    };
    // Both lists are in CellList order; merge them by tile, the items replacing what was drawn.
    next_.clear();
    dirty_.clear();
    std::size_t d = 0, i = 0;
    Drawn item{};
    bool haveItem = false;
    auto nextItem = [&]() {
        if (i >= items.size()) {
            haveItem = false;
            return true;
        }
        Drawn rec = Record(items[i++]);
        if (rec.order < 0 || (haveItem && !(item.order < rec.order))) {
            return false;  // not strictly ascending: an order this merge cannot follow
        }
        item = rec;
        haveItem = true;
        return true;
    };
    if (!nextItem()) {
        return false;
    }
    while (d < drawn_.size() || haveItem) {
        const int cmp = d == drawn_.size() ? 1
                        : !haveItem
                            ? -1
                            : (drawn_[d].order > item.order) - (drawn_[d].order < item.order);
        if (cmp < 0) {
            if (inScope(drawn_[d])) {
                changed(drawn_[d].rect);  // removed, or no longer reaching the view
            } else {
                next_.push_back(drawn_[d]);
            }
            ++d;
            continue;
        }
        if (cmp > 0) {
            changed(item.rect);  // a new object
        } else {
            if (drawn_[d].sprite != item.sprite || drawn_[d].rect != item.rect) {
                changed(platform::Enclosing(drawn_[d].rect, item.rect));
            }
            ++d;
        }
        next_.push_back(item);
        if (!nextItem()) {
            return false;
        }
    }
    long long area = 0;
    for (const platform::Rect& r : dirty_) {
        area += static_cast<long long>(r.w) * r.h;
    }
    if (dirty_.size() > kMaxDirtyAreas ||
        area > static_cast<long long>(picture_.Width()) * picture_.Height() / 4) {
        return false;
    }
    drawn_.swap(next_);
    ++version_;
    for (const platform::Rect& r : dirty_) {
        Redraw(terrain, r);
    }
    return true;
}

void ObjectLayer::Redraw(const platform::Surface& terrain, const platform::Rect& area) {
    const platform::Rect clip =
        Intersect(area, platform::Rect{0, 0, picture_.Width(), picture_.Height()});
    if (clip.w <= 0) {
        return;
    }
    picture_.Copy(terrain, clip, clip.x, clip.y);
    for (const Drawn& d : drawn_) {
        const platform::Surface& pic = d.sprite->Picture;
        CopyClipped(picture_, pic, platform::Rect{0, 0, pic.Width(), pic.Height()}, d.rect.x,
                    d.rect.y, clip, platform::kPureGreen);
    }
}

}  // namespace render
