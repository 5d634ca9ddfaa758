# Sources of src/platform/, relative to src/.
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
)
