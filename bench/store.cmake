# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the map store: saving (with compaction) and loading a full and an empty map.
list(APPEND TOLVANE_BENCH_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/store_map.cpp
    ${PROJECT_SOURCE_DIR}/tests/store/StoreTestSupport.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/StateCopy.cpp)
