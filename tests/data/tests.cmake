# Tests of the data layer: profile files, game paths and the settings store.
tolvane_add_test(data_tests
    data/GamePathTest.cpp
    data/IniTest.cpp
    data/SettingsTest.cpp
)
