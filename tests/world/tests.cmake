# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the world model: geometry, picking, dates, containers and the consistency check.
tolvane_add_test(world_tests
    world/CellListTest.cpp
    world/ContainersTest.cpp
    world/DateTest.cpp
    world/GeometryTest.cpp
    world/InvariantsTest.cpp
    world/MoneyTest.cpp
    world/PickTileTest.cpp
)
