# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the map view's input: keys, wheel, clicks, drag-scrolling and hover tracking.
tolvane_add_test(input_tests
    input/KeyBindingsTest.cpp
    input/KeyNamesSdlTest.cpp
    input/MapViewInputTest.cpp
)
