# SPDX-License-Identifier: GPL-3.0-or-later
# The game's controls and windows: line button, toolbar, tool-window frame, message and debug
# windows, ticker, status bar, classic widgets, the catalogue, road palette and cell information
# windows, and golden images of their pictures.
tolvane_add_test(ui_tests
    ui/LineButtonTest.cpp
    ui/ToolbarTest.cpp
    ui/ToolWindowTest.cpp
    ui/MessageWindowsTest.cpp
    ui/TickerAndStatusBarTest.cpp
    ui/WidgetsTest.cpp
    ui/TextBoxTest.cpp
    ui/ControlsGoldenTest.cpp
    ui/BuildingCatalogueWindowTest.cpp
    ui/RoadPaletteWindowTest.cpp
    ui/TileInfoWindowTest.cpp
    ui/WindowsGoldenTest.cpp
    ui/JukeboxWindowTest.cpp
    ui/FinanceWindowTest.cpp
)
