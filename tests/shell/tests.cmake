# SPDX-License-Identifier: GPL-3.0-or-later
# The shell's own tests: the state report and its text, scripts, screen mode, launcher, main
# window, dispatcher and the SAVE and LOAD command sequences.
tolvane_add_test(shell_tests
    store/StoreTestSupport.cpp
    shell/CommandLineTest.cpp
    shell/DispatcherTest.cpp
    shell/InfoWindowLiveTest.cpp
    shell/HotkeysTest.cpp
    shell/MapCommandsTest.cpp
    shell/StartTownTest.cpp
    shell/StateTextTest.cpp
    shell/LauncherTest.cpp
    shell/MainWindowTest.cpp
    shell/OverviewAndWheelTest.cpp
    shell/QuestionTest.cpp
    shell/ScenarioScriptTest.cpp
    shell/ScenarioTypeTest.cpp
    shell/ScreenModeTest.cpp
    shell/StateReportTest.cpp
    shell/FinancesShellTest.cpp
    shell/TownsShellTest.cpp
    shell/AutosaveShellTest.cpp
    shell/PresentPacingTest.cpp
)
add_dependencies(shell_tests tolvane_game_folder)

# The real executable's command line: --help, --version and the refusals, with their statuses.
add_test(NAME shell.command_line
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tolvane> -DVERSION=${PROJECT_VERSION}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/shell/RunCommandLine.cmake)
set_tests_properties(shell.command_line PROPERTIES TIMEOUT 60)
