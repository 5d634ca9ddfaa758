# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the data layer: profile files, the catalogue and objects files (also broken ones),
# game paths and the settings store.
tolvane_add_test(data_tests
    data/CatalogueTest.cpp
    data/GamePathTest.cpp
    data/IniTest.cpp
    data/PicturesFolderTest.cpp
    data/SettingsTest.cpp
    data/SettingsFileTest.cpp
)
