# Sources of src/shell/, relative to src/.
set(TOLVANE_SHELL_SOURCES
    shell/DisplayService.cpp
    shell/Json.cpp
    shell/ScenarioScript.cpp
    shell/ScreenMode.cpp
)
set(TOLVANE_MAIN_SOURCES
    shell/main.cpp
)
set(TOLVANE_SCENARIO_SOURCES
)
