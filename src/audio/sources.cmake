# Sources of src/audio/, relative to src/.
set(TOLVANE_AUDIO_SOURCES
    audio/Jukebox.cpp
    audio/JukeboxSettings.cpp
    audio/MusicFolder.cpp
    audio/Playlist.cpp
    audio/PlayerSymbols.cpp
    audio/PlaylistPlayer.cpp
    audio/PrivateFolder.cpp
    audio/SoundEffects.cpp
    audio/VolumeBar.cpp
    audio/WndMusic.cpp
)
