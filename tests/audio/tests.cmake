# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the sound effects and the music jukebox (dummy audio driver, virtual clock).
tolvane_add_test(audio_tests
    audio/SoundEffectsTest.cpp
    audio/PlaylistTest.cpp
    audio/JukeboxTest.cpp
    audio/MusicFileStallTest.cpp
)
