# SPDX-License-Identifier: GPL-3.0-or-later
# Shell benchmarks: the idle cost of a running game and the state report.
list(APPEND TOLVANE_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/shell_idle.cpp)
