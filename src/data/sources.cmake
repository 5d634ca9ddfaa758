# Sources of src/data/, relative to src/.
set(TOLVANE_DATA_SOURCES
    data/Catalogue.cpp
    data/GamePath.cpp
    data/Ini.cpp
    data/RoadObjects.cpp
    data/MapCodec.cpp
    data/MapCommands.cpp
    data/MapCompaction.cpp
    data/MapRecords.cpp
    data/MapSchema.cpp
    data/MapStore.cpp
    data/MapStoreFile.cpp
    data/Settings.cpp
    data/SqliteDb.cpp
    data/WndBuildings.cpp
    data/WndRoads.cpp
)
