# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the controls' redraws that run on every timer tick.
list(APPEND TOLVANE_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/controls_redraw.cpp)
