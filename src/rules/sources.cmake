# Sources of src/rules/, relative to src/.
set(TOLVANE_RULES_SOURCES
    rules/Money.cpp
)
