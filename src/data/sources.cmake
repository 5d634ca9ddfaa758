# Sources of src/data/, relative to src/.
set(TOLVANE_DATA_SOURCES
    data/Catalogue.cpp
    data/GamePath.cpp
    data/Ini.cpp
    data/RoadObjects.cpp
    data/Settings.cpp
    data/WndBuildings.cpp
    data/WndRoads.cpp
)
