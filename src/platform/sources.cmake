# Sources of src/platform/, relative to src/.
set(TOLVANE_PLATFORM_SOURCES
)
