# Game rules and the catalogue files: money, construction, roads, blasting, the daily cycle,
# cell information, and parsing of (also hostile) catalogue and objects files.
tolvane_add_test(rules_tests
    rules/MoneyTest.cpp
)
