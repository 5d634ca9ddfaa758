# Sources of src/controls/, relative to src/: the game's own controls.
set(TOLVANE_CONTROLS_SOURCES
    controls/LineButton.cpp
    controls/NewsTicker.cpp
    controls/ShadowText.cpp
    controls/Toolbar.cpp
    controls/ToolWindow.cpp
    controls/WndDebug.cpp
    controls/WndMsgBox.cpp
)
