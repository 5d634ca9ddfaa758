# The shell's own tests: the state report and its text, scripts, screen mode, launcher, main
# window, dispatcher and the SAVE and LOAD command sequences.
tolvane_add_test(shell_tests
    store/StoreTestSupport.cpp
    shell/DispatcherTest.cpp
    shell/MapCommandsTest.cpp
    shell/StateTextTest.cpp
    shell/LauncherTest.cpp
    shell/MainWindowTest.cpp
    shell/OverviewAndWheelTest.cpp
    shell/QuestionTest.cpp
    shell/ScenarioScriptTest.cpp
    shell/ScreenModeTest.cpp
    shell/StateReportTest.cpp
)
add_dependencies(shell_tests tolvane_game_folder)
