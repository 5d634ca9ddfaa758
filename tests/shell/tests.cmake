# The shell's own tests: the state report and its text, scripts, screen mode, launcher, main
# window and dispatcher.
tolvane_add_test(shell_tests
    shell/DispatcherTest.cpp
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
