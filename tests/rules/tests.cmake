# SPDX-License-Identifier: GPL-3.0-or-later
# Game rules: money, construction, roads, blasting, the daily cycle, cell information, and
# building from broken catalogue files.
tolvane_add_test(rules_tests
    rules/TreasuryTest.cpp
    rules/ActionsTest.cpp
    rules/ConstructionTest.cpp
    rules/RoadTest.cpp
    rules/DemolitionTest.cpp
    rules/DailyCycleTest.cpp
    rules/CalendarTest.cpp
    rules/CellInfoTest.cpp
    rules/CatalogueTest.cpp
    rules/FinancesTest.cpp
)
