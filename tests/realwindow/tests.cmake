# SPDX-License-Identifier: GPL-3.0-or-later
# The real executable on a private X server with a window manager, driven by real X input:
# launcher, the scaled map, the About window, exit, SIGTERM and a start-up failure's message.
# Skipped (status 77) only where Xvfb, openbox or xdotool is missing; scripts/setup.sh installs
# them. They carry no COST, so they run after the short tests: started first, beside the
# sanitizer build's short tests on two cores, the full-screen one once found its window not
# showing 20 s after EXIT. It now waits until the game shows in full screen with the focus before
# it clicks, and a failure keeps the windows' state, the focus's changes and the game's stacks.
add_test(NAME realwindow_launch_map_exit
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/realwindow/launch_map_exit.sh
            $<TARGET_FILE_DIR:tolvane> ${CMAKE_CURRENT_BINARY_DIR}/realwindow)
set_tests_properties(realwindow_launch_map_exit PROPERTIES
    LABELS realwindow TIMEOUT 100 SKIP_RETURN_CODE 77 RESOURCE_LOCK realwindow)

# Full screen ended twenty times in a row, by EXIT and by SIGTERM in turns: shown in full screen
# with the focus each time (and again after another program had the focus for a second), then
# status 0, no X error, settings written every time.
add_test(NAME realwindow_fullscreen_exit
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/realwindow/fullscreen_exit.sh
            $<TARGET_FILE_DIR:tolvane> ${CMAKE_CURRENT_BINARY_DIR}/realwindow-fullscreen 20)
set_tests_properties(realwindow_fullscreen_exit PROPERTIES
    LABELS realwindow TIMEOUT 600 SKIP_RETURN_CODE 77 RESOURCE_LOCK realwindow)

# A second start on the same data folder: a message instead of a second game, status 0, and the
# running game's window back in front with the focus; the window's class is the desktop entry's
# StartupWMClass.
add_test(NAME realwindow_second_start
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/realwindow/second_start.sh
            $<TARGET_FILE_DIR:tolvane> ${PROJECT_SOURCE_DIR}/packaging/net.quenmar.tolvane.desktop
            ${CMAKE_CURRENT_BINARY_DIR}/realwindow-second-start)
set_tests_properties(realwindow_second_start PROPERTIES
    LABELS realwindow TIMEOUT 150 SKIP_RETURN_CODE 77 RESOURCE_LOCK realwindow)

# Window mode as a desktop window: frame and title, moved, not above others, shown while another
# program has the focus, the close box and Alt+F4 asking before a changed town is lost.
add_test(NAME realwindow_framed_window
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/realwindow/framed_window.sh
            $<TARGET_FILE_DIR:tolvane> ${CMAKE_CURRENT_BINARY_DIR}/realwindow-framed)
set_tests_properties(realwindow_framed_window PROPERTIES
    LABELS realwindow TIMEOUT 90 SKIP_RETURN_CODE 77 RESOURCE_LOCK realwindow)
