# Sources of src/world/, relative to src/.
set(TOLVANE_WORLD_SOURCES
)
