# Sources of src/render/, relative to src/.
set(TOLVANE_RENDER_SOURCES
)
