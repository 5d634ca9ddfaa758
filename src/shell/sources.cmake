# Sources of src/shell/, relative to src/.
set(TOLVANE_SHELL_SOURCES
)
set(TOLVANE_MAIN_SOURCES
    shell/main.cpp
)
set(TOLVANE_SCENARIO_SOURCES
)
