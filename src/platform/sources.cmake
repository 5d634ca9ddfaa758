# Sources of src/platform/, relative to src/: the layer over SDL and the classic widgets drawn on
# its panels (src/platform/widgets/, no SDL).
set(TOLVANE_PLATFORM_SOURCES
    platform/Audio.cpp
    platform/Clock.cpp
    platform/Cursor.cpp
    platform/EventLoop.cpp
    platform/Font.cpp
    platform/MessageBox.cpp
    platform/Panel.cpp
    platform/Platform.cpp
    platform/Resources.cpp
    platform/StretchAdjusted.cpp
    platform/Surface.cpp
    platform/Timer.cpp
    platform/Window.cpp
    platform/WindowEvents.cpp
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
)
