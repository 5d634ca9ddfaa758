# Sources of src/shell/, relative to src/.
set(TOLVANE_SHELL_SOURCES
    shell/Dispatcher.cpp
    shell/DisplayService.cpp
    shell/Json.cpp
    shell/Launcher.cpp
    shell/MainWindow.cpp
    shell/MainWindowLoad.cpp
    shell/Program.cpp
    shell/ScenarioFiles.cpp
    shell/ScenarioRunner.cpp
    shell/ScenarioScript.cpp
    shell/ScreenMode.cpp
    shell/StateReport.cpp
    shell/Version.cpp
)
set(TOLVANE_MAIN_SOURCES
    shell/main.cpp
)
set(TOLVANE_SCENARIO_SOURCES
    shell/ScenarioMain.cpp
)
# Where the runner finds the built game folder when it has been moved away from build/.
set_source_files_properties(shell/ScenarioMain.cpp PROPERTIES
    COMPILE_DEFINITIONS TOLVANE_GAME_DIR="${TOLVANE_GAME_DIR}")
# The version the launcher shows is the project's.
set_source_files_properties(shell/Version.cpp PROPERTIES COMPILE_DEFINITIONS
    "TOLVANE_VERSION_MAJOR=${PROJECT_VERSION_MAJOR};TOLVANE_VERSION_MINOR=${PROJECT_VERSION_MINOR};TOLVANE_VERSION_PATCH=${PROJECT_VERSION_PATCH}")
