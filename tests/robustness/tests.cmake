# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up robustness: the scenario runner plays broken copies of the built game folder.
tolvane_add_test(robustness_tests
    robustness/BrokenGameFolderTest.cpp
    robustness/ChildProcess.cpp
    robustness/TwoGamesSaveTest.cpp
    robustness/FolderDamage.cpp
    robustness/OneGameTest.cpp
)
# A game that changes its settings and then kills itself, for OneGameTest.
add_executable(settings_killed_game robustness/SettingsKilledGame.cpp)
target_link_libraries(settings_killed_game PRIVATE tolvane_all)
target_compile_definitions(robustness_tests PRIVATE
    TOLVANE_SCENARIO_RUNNER="$<TARGET_FILE:tolvane-scenario>"
    TOLVANE_GAME_EXE="$<TARGET_FILE:tolvane>"
    TOLVANE_SETTINGS_KILLED_GAME="$<TARGET_FILE:settings_killed_game>")
add_dependencies(robustness_tests tolvane-scenario tolvane_game_folder tolvane
    settings_killed_game)
