# Sources of src/data/, relative to src/.
set(TOLVANE_DATA_SOURCES
    data/GamePath.cpp
    data/Ini.cpp
    data/Settings.cpp
)
