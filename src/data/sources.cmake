# Sources of src/data/, relative to src/.
set(TOLVANE_DATA_SOURCES
    data/MapCodec.cpp
    data/MapCommands.cpp
    data/MapCompaction.cpp
    data/MapRecords.cpp
    data/MapSchema.cpp
    data/MapStore.cpp
    data/MapStoreFile.cpp
    data/SqliteDb.cpp
)
