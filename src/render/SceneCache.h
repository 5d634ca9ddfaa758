// SPDX-License-Identifier: GPL-3.0-or-later
// The map objects of every tile, looked up once and kept while the map's containers stay the
// same, so that a frame does not walk CellList and its lookups when nothing changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/SceneItems.h"

namespace render {

class SceneCache {
public:
    // Fills items exactly as CollectSceneItems(state, textures, view, items) does. CellList and
    // its lookups are walked again only when CellList, TileIndex or Buildings changed (or another
    // state or set of sprites is given); an object whose position, phase or sprite list changed
    // is looked up again on its own. Returns true when items came out as from the call before:
    // the same view, no walk and no object whose sprite had to be chosen again.
    bool Collect(const world::GameState& state, const Textures& textures, const MapView& view,
                 std::vector<SceneItem>& items);

    // Walks of the whole CellList so far.
    std::uint64_t Walks() const { return walks_; }

private:
    // One CellList entry whose tile has an object.
    struct Entry {
        std::shared_ptr<const world::Building> building;
        int tileX = 0, tileY = 0;
        // What the sprite was chosen from; when any differs, the sprite is chosen again.
        float X = 0, Y = 0, CurPhase = 0;
        std::size_t textureCount = 0;
        bool phaseShown = false;          // CurPhase picks an element of Textures
        std::size_t phaseIndex = 0;       // which one
        std::string textureName;          // that element
        const Texture* sprite = nullptr;  // nullptr: the object's phase shows no sprite
        int spriteWidth = 0, spriteHeight = 0;
    };

    bool Current(const world::GameState& state, const Textures& textures) const;
    void Walk(const world::GameState& state, const Textures& textures);
    void ChooseSprite(Entry& e, const Textures& textures) const;

    const Textures* textures_ = nullptr;
    std::size_t textureCount_ = 0;  // a sprite added later may be one an object lacked
    bool walked_ = false;
    bool hadList_ = false;
    std::vector<std::string> cellList_;  // CellList as it was walked
    std::uint64_t cellsStamp_ = 0;
    std::uint64_t buildingsStamp_ = 0;
    std::vector<Entry> entries_;
    std::uint64_t walks_ = 0;
    bool collected_ = false;  // lastView_ holds the view of the call before
    MapView lastView_{};
};

}  // namespace render
