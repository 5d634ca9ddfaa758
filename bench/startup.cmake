# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmarks: the launcher's Start to the shown main window, without the deliberate
# sleeps (a virtual clock lets them pass at once).
list(APPEND TOLVANE_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/startup_launch.cpp)
