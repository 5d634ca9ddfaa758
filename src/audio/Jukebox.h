// SPDX-License-Identifier: GPL-3.0-or-later
// The music jukebox's behaviour: the music folder, the playlist file, the player and the
// ticker texts, apart from how the window draws them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/PlaylistPlayer.h"
#include "audio/PrivateFolder.h"
#include "platform/EventLoop.h"

namespace audio {

inline constexpr const char* kJukeboxCaption = "Music Jukebox";
inline constexpr const char* kNoMusicFiles = "No music files found in Music folder";

struct JukeboxOptions {
    // The game's folder; the music is in its "music" folder unless musicFolders says otherwise.
    std::filesystem::path gameDir;
    // The folders whose files make the playlist, in name order across all of them.
    std::vector<std::filesystem::path> musicFolders;
    // Random numbers in [0, 1) for the playlist's first entry; by default a generator seeded
    // from the time of day.
    std::function<double()> random;
    // Where the playlist may go if it is private enough; by default $XDG_RUNTIME_DIR.
    std::string runtimeDir = PrivateFolder::RuntimeDirFromEnvironment();
};

// What the scenario state reports of the jukebox.
struct MusicState {
    bool Music = false;
    int Volume = 0;
    std::string ticker;
    std::vector<std::string> playlist;
    bool playing = false;
};

class Jukebox {
public:
    Jukebox(platform::EventLoop& loop, JukeboxOptions options);
    // Stops the music and deletes the playlist file.
    ~Jukebox();
    Jukebox(const Jukebox&) = delete;
    Jukebox& operator=(const Jukebox&) = delete;

    // Music wanted. Setting it true starts the music afresh (new playlist, new random start);
    // false stops it.
    bool Music() const { return music_; }
    void SetMusic(bool on);
    // 0..100; requests outside are clamped.
    int Volume() const { return player_.Volume(); }
    void SetVolume(int volume);
    // Stops and closes the player, whatever state it is in.
    void StopAll();
    // Lists the music folder, writes the playlist from a random entry on and plays it.
    void StartMusic();

    // The music folders are listed again (the window is shown): when they changed and nothing
    // plays, music that is wanted starts with what is there now, and a "no music files" note
    // goes.
    void Rescan();

    // The window's buttons. Play lists the folders again and makes a new playlist when they
    // changed.
    void PlayClicked();
    void StopClicked();
    void PreviousClicked();
    void NextClicked();
    void VolumeDownClicked();
    void VolumeUpClicked();
    static constexpr int kVolumeStep = 5;

    // The ticker's text and whether it scrolls.
    const std::string& TickerCaption() const { return tickerCaption_; }
    bool TickerEnabled() const { return tickerEnabled_; }
    // Empty until a playlist has been written.
    const std::string& PlaylistPath() const { return playlistPath_; }
    // Full paths of the music folders' files as last listed.
    const std::vector<std::string>& Files() const { return files_; }
    const std::vector<std::filesystem::path>& MusicFolders() const { return musicFolders_; }
    PlaylistPlayer& Player() { return player_; }
    const PlaylistPlayer& Player() const { return player_; }
    MusicState State() const;

    // For the window: the ticker text or its scrolling changed; the volume changed; the
    // player's state or track changed.
    std::function<void()> TickerChanged;
    std::function<void()> VolumeChanged;
    std::function<void()> PlayerChanged;
    // Music() or Volume() may have changed (the settings keep them).
    std::function<void()> SettingsChanged;

private:
    void NoteSettings();
    // The music folders no longer list what the playlist was made from.
    bool FolderChanged() const;
    void SetTicker(std::string caption, bool scroll);
    void OnPlayState(PlayState state);
    void OnError();

    JukeboxOptions options_;
    std::vector<std::filesystem::path> musicFolders_;
    PlaylistPlayer player_;
    bool music_ = false;
    std::string playlistPath_;
    std::optional<PrivateFolder> folder_;
    std::vector<std::string> files_;
    std::string tickerCaption_ = kJukeboxCaption;
    // Said in front of the next track's name: music files left out of the playlist.
    std::string skippedNote_;
    bool tickerEnabled_ = false;
};

}  // namespace audio
