# Sources of src/data/, relative to src/.
set(TOLVANE_DATA_SOURCES
)
