# Sources of src/controls/, relative to src/.
set(TOLVANE_CONTROLS_SOURCES
)
