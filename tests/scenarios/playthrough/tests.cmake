# SPDX-License-Identifier: GPL-3.0-or-later
# The play-through: a new player's whole session through the real runner, checked against its
# state reports, golden pictures (TOLVANE_UPDATE_GOLDEN=1 rewrites them) and a second run.
tolvane_add_test(playthrough_tests
    scenarios/playthrough/PlaythroughDeterminismTest.cpp
    scenarios/playthrough/PlaythroughRun.cpp
    scenarios/playthrough/PlaythroughSessionTest.cpp
)
target_compile_definitions(playthrough_tests PRIVATE
    TOLVANE_SCENARIO_RUNNER="$<TARGET_FILE:tolvane-scenario>")
add_dependencies(playthrough_tests tolvane-scenario tolvane_game_folder)
