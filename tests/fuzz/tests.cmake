# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzz targets for everything that reads files a player can edit or replace.
# The normal build replays the committed seeds and regression inputs; a clang build with
# TOLVANE_FUZZ=ON also builds the libFuzzer targets and runs each for a bounded time.
set(TOLVANE_FUZZ_TARGETS ini catalogue objects map_store)
set(TOLVANE_FUZZ_SOURCES_ini fuzz/FuzzIni.cpp)
set(TOLVANE_FUZZ_SOURCES_catalogue fuzz/FuzzCatalogue.cpp)
set(TOLVANE_FUZZ_SOURCES_objects fuzz/FuzzObjects.cpp)
set(TOLVANE_FUZZ_SOURCES_map_store fuzz/FuzzMapStore.cpp)
set(TOLVANE_FUZZ_ENTRY_ini FuzzIniEntry)
set(TOLVANE_FUZZ_ENTRY_catalogue FuzzCatalogueEntry)
set(TOLVANE_FUZZ_ENTRY_objects FuzzObjectsEntry)
set(TOLVANE_FUZZ_ENTRY_map_store FuzzMapStoreEntry)

set(replay_sources fuzz/FuzzRegressionTest.cpp)
foreach(target IN LISTS TOLVANE_FUZZ_TARGETS)
    # Each target's source again, with its entry point renamed so all link into one test.
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/fuzz_replay_${target}.cpp)
    file(GENERATE OUTPUT ${copy} CONTENT
        "#define TOLVANE_FUZZ_ENTRY ${TOLVANE_FUZZ_ENTRY_${target}}\n#include \"${CMAKE_CURRENT_SOURCE_DIR}/${TOLVANE_FUZZ_SOURCES_${target}}\"\n")
    # Each copy defines the entry point's name for the source it includes: never batched.
    set_source_files_properties(${copy} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    list(APPEND replay_sources ${copy})
endforeach()
tolvane_add_test(fuzz_regression_tests ${replay_sources})
target_include_directories(fuzz_regression_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)

if(TOLVANE_FUZZ)
    set(TOLVANE_FUZZ_SECONDS 20 CACHE STRING "How long CI runs each fuzz target")
    foreach(target IN LISTS TOLVANE_FUZZ_TARGETS)
        set(exe fuzz_${target})
        add_executable(${exe} ${TOLVANE_FUZZ_SOURCES_${target}})
        target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
        target_link_libraries(${exe} PRIVATE tolvane_all)
        target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
        set(work ${CMAKE_CURRENT_BINARY_DIR}/fuzz_work/${target})
        file(MAKE_DIRECTORY ${work}/corpus ${work}/crashes)
        # New inputs go to the build folder; crash inputs are written under crashes/ and
        # belong in tests/fuzz/regressions/<target>/ once fixed.
        add_test(NAME ${exe}
            COMMAND ${exe} -max_total_time=${TOLVANE_FUZZ_SECONDS} -rss_limit_mb=2048
                    -max_len=65536 -artifact_prefix=${work}/crashes/ ${work}/corpus
                    ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${target}
                    ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/regressions/${target})
        set_tests_properties(${exe} PROPERTIES LABELS fuzz TIMEOUT 300
            COST ${TOLVANE_FUZZ_SECONDS})
    endforeach()
endif()
