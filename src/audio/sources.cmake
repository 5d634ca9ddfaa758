# Sources of src/audio/, relative to src/.
set(TOLVANE_AUDIO_SOURCES
)
