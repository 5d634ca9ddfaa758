# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the map store: round trips, the stored layout, hostile stores (through the SAVE and
# LOAD commands), faults during a save and compaction.
# Every store test must end well within this: a save or load that hangs fails instead.
set(TOLVANE_TEST_TIMEOUT_store_tests 120)
tolvane_add_test(store_tests
    store/StoreTestSupport.cpp
    store/KillingVfs.cpp
    store/MapRoundTripTest.cpp
    store/MapFormatTest.cpp
    store/MapRejectTest.cpp
    store/MapSaveFaultTest.cpp
    store/MapCompactionTest.cpp
    store/CraftedStoreTest.cpp
    store/LedgerStoreTest.cpp
    store/UserFoldersTest.cpp
    store/ConcurrentSaveTest.cpp
    store/StoreFolderTest.cpp
    store/StoreGuardTest.cpp
    store/TownNamesTest.cpp
    store/TownsTest.cpp
    store/AutosaveTest.cpp
)
