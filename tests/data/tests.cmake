# Tests of the data layer: profile files, game paths, the settings store and the per-user folder.
tolvane_add_test(data_tests
    data/GamePathTest.cpp
    data/IniTest.cpp
    data/SettingsTest.cpp
)
