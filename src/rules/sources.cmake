# Sources of src/rules/, relative to src/.
set(TOLVANE_RULES_SOURCES
    rules/CellInfo.cpp
    rules/Construction.cpp
    rules/DailyCycle.cpp
    rules/Demolition.cpp
    rules/Explosion.cpp
    rules/Roads.cpp
    rules/StatusBar.cpp
    rules/TileActions.cpp
    rules/Treasury.cpp
    rules/WndInfo.cpp
)
