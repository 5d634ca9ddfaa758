# Sources of src/world/, relative to src/.
set(TOLVANE_WORLD_SOURCES
    world/CellList.cpp
    world/Cells.cpp
    world/Containers.cpp
    world/Date.cpp
    world/Geometry.cpp
    world/Invariants.cpp
    world/Money.cpp
    world/PickTile.cpp
    world/PropCount.cpp
    world/StateCopy.cpp
    world/TileMask.cpp
    world/ViewState.cpp
)
