# Every embedded resource, as NAME=PATH (NAME is how the game asks for it).
set(TOLVANE_ASSET_FILES
)
