# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the world model.
list(APPEND TOLVANE_BENCH_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/world_pick.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/world_containers.cpp)
