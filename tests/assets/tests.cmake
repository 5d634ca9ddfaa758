# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the committed art, strings, data files and sounds.
tolvane_add_test(assets_tests assets/PicturesTest.cpp assets/DataFilesTest.cpp)
