# Sources of src/controls/, relative to src/: the game's own controls, the classic widgets of
# src/platform/widgets/ (drawn on the platform layer's panels, no SDL) and the status bar.
set(TOLVANE_CONTROLS_SOURCES
    controls/LineButton.cpp
    controls/NewsTicker.cpp
    controls/ShadowText.cpp
    controls/Toolbar.cpp
    controls/ToolWindow.cpp
    controls/WndDebug.cpp
    controls/WndMsgBox.cpp
    platform/widgets/CheckBox.cpp
    platform/widgets/ClassicLook.cpp
    platform/widgets/DropDown.cpp
    platform/widgets/Label.cpp
    platform/widgets/ListView.cpp
    platform/widgets/MultiLineTextBox.cpp
    platform/widgets/ProgressBar.cpp
    platform/widgets/PushButton.cpp
    platform/widgets/ScrollBar.cpp
    platform/widgets/TextLayout.cpp
    rules/StatusBar.cpp
)
