# The game's own controls, the status bar clock, the classic widgets and golden images.
tolvane_add_test(controls_tests
    controls/LineButtonTest.cpp
    controls/ToolbarTest.cpp
    controls/ToolWindowTest.cpp
    controls/MessageWindowsTest.cpp
    controls/TickerAndStatusBarTest.cpp
    controls/WidgetsTest.cpp
    controls/GoldenTest.cpp
)
