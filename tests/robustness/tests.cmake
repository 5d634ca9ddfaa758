# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up robustness: the scenario runner plays broken copies of the built game folder.
tolvane_add_test(robustness_tests
    robustness/BrokenGameFolderTest.cpp
    robustness/ChildProcess.cpp
    robustness/TwoGamesSaveTest.cpp
    robustness/FolderDamage.cpp
)
target_compile_definitions(robustness_tests PRIVATE
    TOLVANE_SCENARIO_RUNNER="$<TARGET_FILE:tolvane-scenario>")
add_dependencies(robustness_tests tolvane-scenario tolvane_game_folder)
