# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of rendering: frame composition and the terrain picture.
list(APPEND TOLVANE_BENCH_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/render_compose.cpp)
