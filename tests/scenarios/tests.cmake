# SPDX-License-Identifier: GPL-3.0-or-later
# Scenario scripts, played by build/tolvane-scenario. A script may say in its comments
# "# runner-args: ..." (extra command-line arguments) and "# runner-status: N" (the exit status
# it must end with, 0 when not given).
set(TOLVANE_SCENARIOS
    about_window
    bad_line
    centre_click
    debug_text
    drag_scroll_speed
    exit_button
    failed_expect
    finances
    fullscreen_failure
    fullscreen_scaled
    highlight_again
    held_input
    hotkeys
    launcher_enter
    launcher_escape
    launcher_exit
    map_overview
    pause
    startup_fullscreen
    startup_window
    status_bar_front
    tool_toggles
    towns
    unsaved_exit
    unsaved_exit_save
    unsaved_load
    wheel
    wheel_extremes
    window_scale
)
set(scenario_out ${CMAKE_CURRENT_BINARY_DIR}/scenarios)
file(MAKE_DIRECTORY ${scenario_out})
foreach(name IN LISTS TOLVANE_SCENARIOS)
    set(script ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/${name}.scn)
    file(STRINGS ${script} args_line REGEX "^# runner-args:")
    file(STRINGS ${script} status_line REGEX "^# runner-status:")
    string(REGEX REPLACE "^# runner-args:[ ]*" "" args "${args_line}")
    string(REGEX REPLACE "^# runner-status:[ ]*" "" status "${status_line}")
    if(status STREQUAL "")
        set(status 0)
    endif()
    add_test(NAME scenario.${name}
        COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:tolvane-scenario> -DSCRIPT=${script}
                "-DARGS=${args}" -DSTATUS=${status}
                -P ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/RunScenario.cmake
        WORKING_DIRECTORY ${scenario_out})
    set_tests_properties(scenario.${name} PROPERTIES TIMEOUT 120)
endforeach()
include(${CMAKE_CURRENT_SOURCE_DIR}/scenarios/playthrough/tests.cmake)

# The installed game's own folders: two runs against one data folder.
add_test(NAME scenario.installed
    COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:tolvane-scenario> -DGAME=${TOLVANE_GAME_DIR}
            -DSCRIPTS=${CMAKE_CURRENT_SOURCE_DIR}/scenarios/installed
            -DWORK=${scenario_out}/installed
            -P ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/installed/RunInstalled.cmake)
set_tests_properties(scenario.installed PROPERTIES TIMEOUT 120)

# Scripts with golden pictures: played by the real runner, their pictures compared exactly.
tolvane_add_test(scenario_picture_tests
    scenarios/ScenarioPictureTest.cpp
    scenarios/playthrough/PlaythroughRun.cpp
)
target_include_directories(scenario_picture_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
target_compile_definitions(scenario_picture_tests PRIVATE
    TOLVANE_SCENARIO_RUNNER="$<TARGET_FILE:tolvane-scenario>")
add_dependencies(scenario_picture_tests tolvane-scenario tolvane_game_folder)
