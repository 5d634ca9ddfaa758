# SPDX-License-Identifier: GPL-3.0-or-later
# What the test executables share: golden pictures, reading the runner's state files and deep
# copies of a world.
add_library(tolvane_test_support STATIC
    support/GoldenImage.cpp
    support/StateCopy.cpp
    support/StateJson.cpp
)
target_include_directories(tolvane_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tolvane_test_support PUBLIC tolvane_world tolvane_platform GTest::gtest
    nlohmann_json::nlohmann_json)
target_compile_definitions(tolvane_test_support PRIVATE
    TOLVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TOLVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
