# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogue's economy: the model against the game's daily cycle, the shipped catalogue's
# ladder (every house and office the best pick somewhere), and docs/economy.md kept current.
tolvane_add_test(economy_tests
    economy/EconomyModelTest.cpp
    economy/ShippedCatalogueTest.cpp
)
target_link_libraries(economy_tests PRIVATE tolvane_economy)

add_test(NAME economy.page_is_current
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:tolvane-economy>
            -DCATALOGUE=${PROJECT_SOURCE_DIR}/game/data/buildings.ini
            -DPAGE=${PROJECT_SOURCE_DIR}/docs/economy.md
            -DOUT=${CMAKE_CURRENT_BINARY_DIR}/economy.md
            -P ${CMAKE_CURRENT_SOURCE_DIR}/economy/CheckEconomyPage.cmake)
set_tests_properties(economy.page_is_current PROPERTIES TIMEOUT 60)
