// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the looked-up map objects between frames.
#include "render/SceneCache.h"

#include "world/CellList.h"
#include "world/Geometry.h"
#include "world/Rounding.h"

namespace render {

// Resolves the CellList entries into objects and sprites once, then serves each frame's SceneItems
// from that result. Collect is the entry point: it asks Current whether the inputs still match
// what Walk recorded, and if not, Walk rebuilds entries_ in CellList order, with ChooseSprite
// filling in each entry's sprite. Collect then filters the entries by the view and calls
// ChooseSprite again where an object's own fields differ from the entry's copies.
bool SceneCache::Current(const world::GameState& state, const Textures& textures) const {
    // CellList is compared string by string, so that test comes last and runs only when the
    // cheaper ones pass.
    return walked_ && textures_ == &textures && textures.Count() == textureCount_ &&
           state.Tiles.Stamp() == cellsStamp_ && state.Buildings.Stamp() == buildingsStamp_ &&
           state.CellList.has_value() == hadList_ && (!hadList_ || *state.CellList == cellList_);
}

void SceneCache::ChooseSprite(Entry& e, const Textures& textures) const {
    const world::Building& b = *e.building;
    // These copies are taken before the early return below, so an object whose phase shows nothing
    // is not chosen again every frame.
    e.X = b.X;
    e.Y = b.Y;
    e.CurPhase = b.CurPhase;
    e.textureCount = b.Textures.size();
    e.phaseShown = false;
    e.phaseIndex = 0;
    e.textureName.clear();
    e.sprite = nullptr;
    e.spriteWidth = e.spriteHeight = 0;
    const long phase = world::RoundHalfEven(b.CurPhase);
    // Phases count from 1: with three textures, a CurPhase of 2.5 rounds to 2 and takes
    // Textures[1], while 0.5 rounds to 0 and shows nothing.
    if (phase < 1 || phase > static_cast<long>(b.Textures.size())) {
        return;
    }
    e.phaseShown = true;
    e.phaseIndex = static_cast<std::size_t>(phase - 1);
    e.textureName = b.Textures[e.phaseIndex];
    e.sprite = textures.GetTexture(e.textureName);
    if (e.sprite != nullptr) {
        e.spriteWidth = e.sprite->Picture.Width();
        e.spriteHeight = e.sprite->Picture.Height();
    }
}

void SceneCache::Walk(const world::GameState& state, const Textures& textures) {
    ++walks_;
    walked_ = true;
    textures_ = &textures;
    textureCount_ = textures.Count();
    cellsStamp_ = state.Tiles.Stamp();
    buildingsStamp_ = state.Buildings.Stamp();
    hadList_ = state.CellList.has_value();
    // The entries share ownership of their buildings, which keeps the raw pointers in Collect's
    // items valid until this clears them.
    entries_.clear();
    cellList_.clear();
    if (!hadList_) {
        return;
    }
    cellList_ = *state.CellList;
    for (const std::string& text : cellList_) {
        const std::optional<world::CellListPosition> tile = world::ParseCellListEntry(text);
        if (!tile) {
            continue;
        }
        const world::OccupiedTile* cell = state.Tiles.Item(world::CellKey(tile->X, tile->Y));
        if (cell == nullptr) {
            continue;
        }
        const std::shared_ptr<world::Building>* found = state.Buildings.Find(cell->Data);
        if (found == nullptr || !*found) {
            continue;
        }
        Entry& e = entries_.emplace_back();
        e.building = *found;
        e.tileX = tile->X;
        e.tileY = tile->Y;
        ChooseSprite(e, textures);
    }
}

bool SceneCache::Collect(const world::GameState& state, const Textures& textures,
                         const MapView& view, std::vector<SceneItem>& items) {
    items.clear();
    bool same = collected_ && lastView_ == view;
    collected_ = true;
    lastView_ = view;
    if (!Current(state, textures)) {
        Walk(state, textures);
        same = false;
    }
    for (Entry& e : entries_) {
        const int x = e.tileX;
        const int y = e.tileY;
        // A change to an object outside this range goes unnoticed until the view moves to it, and
        // a moved view already makes the result false.
        if (!(x + world::kTileWidth > view.OriginX && x < view.OriginX + view.width)) {
            continue;
        }
        const world::Building& b = *e.building;
        // With the phase unchanged, it picks the same element as when the sprite was chosen.
        if (b.CurPhase != e.CurPhase || b.X != e.X || b.Y != e.Y ||
            b.Textures.size() != e.textureCount ||
            (e.phaseShown && b.Textures[e.phaseIndex] != e.textureName)) {
            ChooseSprite(e, textures);
            same = false;
        }
        if (e.sprite == nullptr) {
            continue;
        }
        const int w = e.spriteWidth;
        const int h = e.spriteHeight;
        if (!(y + world::kTileHeight > view.OriginY &&
              y - (h - kGroundHeight) < view.OriginY + view.height)) {
            continue;
        }
        items.push_back(SceneItem{&b, e.sprite, x, y, b.X - (w - world::kTileWidth) / 2.0,
                                  static_cast<double>(b.Y) - (h - kGroundHeight)});
    }
    return same;
}

}  // namespace render
