# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND TOLVANE_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/platform_surface.cpp)
list(APPEND TOLVANE_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/platform_present.cpp)
