# The shell's own tests: JSON, scripts, screen mode, launcher, main window and dispatcher.
tolvane_add_test(shell_tests
    shell/JsonTest.cpp
    shell/ScenarioScriptTest.cpp
    shell/ScreenModeTest.cpp
)
target_link_libraries(shell_tests PRIVATE tolvane_shell)
