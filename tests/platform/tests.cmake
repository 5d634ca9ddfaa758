# SPDX-License-Identifier: GPL-3.0-or-later
tolvane_add_test(platform_tests
    platform/AreaSetTest.cpp
    platform/RectPiecesTest.cpp
    platform/SurfaceTest.cpp
    platform/ScaledCopyTest.cpp
    platform/ColorAdjustTest.cpp
    platform/TextTest.cpp
    platform/PixelBlendTest.cpp
    platform/ResourcesTest.cpp
    platform/TimerTest.cpp
    platform/WindowTest.cpp
    platform/AudioTest.cpp
    platform/StringsTest.cpp
    platform/Utf8Test.cpp
)
