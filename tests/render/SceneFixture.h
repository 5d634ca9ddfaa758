// SPDX-License-Identifier: GPL-3.0-or-later
// A small world and sprite set for composing frames in tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TestSprites.h"
#include "platform/Font.h"
#include "render/FrameComposer.h"
#include "world/CellList.h"
#include "world/GameState.h"

namespace render::testing {

// Places an object on a tile the way the game's rules do: Buildings, TileIndex and CellList.
inline world::Building& Place(world::GameState& state, const std::string& key,
                              const std::string& type, std::vector<std::string> textures, float x,
                              float y, float phase = 1) {
    auto b = std::make_shared<world::Building>();
    b->Key = key;
    b->BuildingType = type;
    b->Textures = std::move(textures);
    b->CurPhase = phase;
    b->MaxPhases = static_cast<std::int16_t>(b->Textures.size());
    b->X = x;
    b->Y = y;
    state.Buildings.Add(key, b);
    state.Tiles.Add(x, y, key);
    world::AddToCellList(state.CellList, x, y);
    return *b;
}

inline world::MoneyLabel& AddLabel(world::GameState& state, const std::string& key,
                                   const std::string& amount, world::RgbColor color, float x,
                                   float y) {
    auto t = std::make_shared<world::MoneyLabel>();
    t->Key = key;
    t->Amount = amount;
    t->Color = color;
    t->X = x;
    t->Y = y;
    state.Transactions.Add(key, t);
    return *t;
}

// A clock that moves by a fixed step on every reading.
inline SecondsClock SteppingClock(double step) {
    auto now = std::make_shared<double>(0);
    return [now, step] {
        const double t = *now;
        *now += step;
        return t;
    };
}

// The fonts the game composes with: bold labels, centred by the window's regular font.
struct Fonts {
    platform::Font label = platform::Font::Default();
    platform::Font measure{platform::FontFace::Sans, 8.25f};
};

}  // namespace render::testing
