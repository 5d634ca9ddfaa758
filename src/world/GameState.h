// The world of one game: the view record, the map containers and the key counter.
#pragma once

#include "world/CellList.h"
#include "world/Cells.h"
#include "world/Containers.h"
#include "world/PropCount.h"
#include "world/ViewState.h"

namespace world {

// One instance per game, handed to every subsystem by reference. Not copyable, because a copy
// would share its objects with the original; CloneState makes an independent one.
struct GameState {
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;
    GameState(GameState&&) = default;
    GameState& operator=(GameState&&) = default;

    ViewStateRecord ViewState;
    BuildingList Buildings;
    world::cCells cCells;
    CellListType CellList;
    AnimationList Animations;
    TransactionList Transactions;
    PropCounter PropCount;
};

}  // namespace world
