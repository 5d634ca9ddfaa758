# Tests of the map store: round trips, the stored layout, hostile stores, faults during a save,
# compaction and the SAVE and LOAD command sequences.
tolvane_add_test(store_tests
    store/StoreTestSupport.cpp
    store/KillingVfs.cpp
    store/MapRoundTripTest.cpp
    store/MapFormatTest.cpp
    store/MapCommandsTest.cpp
    store/MapRejectTest.cpp
    store/MapSaveFaultTest.cpp
    store/MapCompactionTest.cpp
    store/UserFoldersTest.cpp
)
