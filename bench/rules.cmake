# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the game rules.
list(APPEND TOLVANE_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/rules_tick.cpp)
