# SPDX-License-Identifier: GPL-3.0-or-later
# The real executable on a private X server with a window manager, driven by real X input:
# launcher, the scaled map, the About window, exit, SIGTERM and a start-up failure's message.
# Skipped (status 77) only where Xvfb, openbox or xdotool is missing; scripts/setup.sh installs
# them.
add_test(NAME realwindow_launch_map_exit
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/realwindow/launch_map_exit.sh
            $<TARGET_FILE_DIR:tolvane> ${CMAKE_CURRENT_BINARY_DIR}/realwindow)
set_tests_properties(realwindow_launch_map_exit PROPERTIES
    LABELS realwindow TIMEOUT 100 SKIP_RETURN_CODE 77 RESOURCE_LOCK realwindow)

# Full screen ended twenty times in a row, by EXIT and by SIGTERM in turns: status 0, no X error,
# settings written every time.
add_test(NAME realwindow_fullscreen_exit
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/realwindow/fullscreen_exit.sh
            $<TARGET_FILE_DIR:tolvane> ${CMAKE_CURRENT_BINARY_DIR}/realwindow-fullscreen 20)
set_tests_properties(realwindow_fullscreen_exit PROPERTIES
    LABELS realwindow TIMEOUT 600 SKIP_RETURN_CODE 77 RESOURCE_LOCK realwindow)
