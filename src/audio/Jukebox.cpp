// SPDX-License-Identifier: GPL-3.0-or-later
// The jukebox: starting the music, its buttons and what the player reports.
#include "audio/Jukebox.h"

#include <unistd.h>

#include <chrono>
#include <random>

#include "audio/MusicFolder.h"
#include "audio/Playlist.h"

namespace audio {

namespace {

// Ties the music folders, the playlist file and the player together and turns what happens into
// ticker texts and notices for the window. StartMusic lists the folders, writes a rotated playlist
// and hands it to the player, which answers through OnPlayState and OnError, often before the call
// into it has returned. music_ holds whether music is wanted, which is not the same as a track
// playing: it stays on when no file is found.
std::function<double()> TimeOfDayRandom() {
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Held by a shared pointer so that copies of the returned function draw from one engine
    // instead of each repeating the same numbers.
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

// The ticker's note on names that cannot go into a playlist.
std::string SkippedNote(std::size_t skipped) {
    if (skipped == 0)
        return {};
    if (skipped == 1)
        return "Skipped 1 music file: its name holds a control character";
    return "Skipped " + std::to_string(skipped) +
           " music files: their names hold control characters";
}

}  // namespace

// musicFolders_ is built from options_, so options_ must stay declared before it in the class.
Jukebox::Jukebox(platform::EventLoop& loop, JukeboxOptions options)
    : options_(std::move(options)),
      musicFolders_(options_.musicFolders.empty()
                        ? std::vector<std::filesystem::path>{options_.gameDir / "music"}
                        : options_.musicFolders),
      player_(loop) {
    if (!options_.random)
        options_.random = TimeOfDayRandom();
    player_.AutoStart = true;
    player_.Loop = true;
    player_.PlayStateChange = [this](PlayState s) { OnPlayState(s); };
    player_.Error = [this] { OnError(); };
}

Jukebox::~Jukebox() {
    // The window that listens may already be gone.
    TickerChanged = nullptr;
    VolumeChanged = nullptr;
    PlayerChanged = nullptr;
    SettingsChanged = nullptr;
    // Cleared before StopAll, whose state changes would otherwise call back into an object that is
    // being destroyed.
    player_.PlayStateChange = nullptr;
    player_.Error = nullptr;
    StopAll();
    if (!playlistPath_.empty())
        ::unlink(playlistPath_.c_str());
}

void Jukebox::SetMusic(bool on) {
    music_ = on;
    if (on)
        StartMusic();
    else
        player_.Stop();
    NoteSettings();
}

void Jukebox::SetVolume(int volume) {
    player_.SetVolume(volume);
    if (VolumeChanged)
        VolumeChanged();
    NoteSettings();
}

void Jukebox::NoteSettings() {
    if (SettingsChanged)
        SettingsChanged();
}

void Jukebox::StopAll() {
    player_.Stop();
    player_.Close();
    if (PlayerChanged)
        PlayerChanged();
}

void Jukebox::StartMusic() {
    // Set before anything can fail, so that Rescan can start the music later if this attempt finds
    // no files.
    music_ = true;
    // Listed again each time, so music added to the folder is found by the play button.
    std::size_t skipped = 0;
    files_ = ListMusicPaths(musicFolders_, &skipped);
    skippedNote_ = SkippedNote(skipped);
    if (files_.empty()) {
        SetTicker(skipped > 0 ? skippedNote_ : std::string(kNoMusicFiles), true);
        skippedNote_.clear();
        return;
    }
    if (!skippedNote_.empty())
        SetTicker(skippedNote_, true);
    // Acquired once and kept for later starts; after a failure the next start tries again.
    if (!folder_) {
        std::string error;
        folder_ = PrivateFolder::Acquire(options_.runtimeDir, &error);
        if (!folder_) {
            SetTicker("ERROR: " + error, true);
            return;
        }
    }
    // A random number of 0.5 with 5 files gives position 2: the playlist runs third, fourth,
    // fifth, first, second.
    const std::size_t start = StartPosition(options_.random(), files_.size());
    const auto path = folder_->Path() / kPlaylistName;
    const std::string error = WritePlaylistFile(path, Rotated(files_, start));
    if (!error.empty()) {
        // With no path, Play makes a new playlist instead of resuming, and the destructor has no
        // file to delete.
        playlistPath_.clear();
        SetTicker("ERROR: " + error, true);
        return;
    }
    // Stored before SetUrl, which may start a track and notify the window before it returns.
    playlistPath_ = path.string();
    player_.SetUrl(playlistPath_);
    if (PlayerChanged)
        PlayerChanged();
}

void Jukebox::PlayClicked() {
    // A playlist made before music was added to (or taken from) the folders is made afresh.
    if (!playlistPath_.empty() && !player_.Entries().empty() && !FolderChanged())
        player_.Play();
    else
        StartMusic();
    NoteSettings();
}

// Compares full paths in order, so an added, removed or renamed file counts as a change, but new
// contents under an old name do not.
bool Jukebox::FolderChanged() const {
    std::size_t skipped = 0;
    return ListMusicPaths(musicFolders_, &skipped) != files_;
}

void Jukebox::Rescan() {
    if (player_.Playing() || !FolderChanged())
        return;
    if (music_) {
        StartMusic();  // music wanted and none found before: it starts with what is there now
    } else if (tickerCaption_ == kNoMusicFiles) {
        SetTicker(kJukeboxCaption, false);  // Play will find the files
    }
}

void Jukebox::StopClicked() {
    // Cleared before the player stops, so a listener told of the stop already sees that music is
    // unwanted.
    music_ = false;
    player_.Stop();
    NoteSettings();
}

void Jukebox::PreviousClicked() {
    // The player's Previous and Next start a track even when stopped, so they are held back while
    // music is off.
    if (music_)
        player_.Previous();
}

void Jukebox::NextClicked() {
    if (music_)
        player_.Next();
}

void Jukebox::VolumeDownClicked() {
    SetVolume(Volume() - kVolumeStep);
}

void Jukebox::VolumeUpClicked() {
    SetVolume(Volume() + kVolumeStep);
}

MusicState Jukebox::State() const {
    return MusicState{music_, Volume(), tickerCaption_, player_.Entries(), player_.Playing()};
}

void Jukebox::SetTicker(std::string caption, bool scroll) {
    tickerCaption_ = std::move(caption);
    tickerEnabled_ = scroll;
    if (TickerChanged)
        TickerChanged();
}

void Jukebox::OnPlayState(PlayState state) {
    if (state == PlayState::Playing) {
        // Resuming through PlayClicked does not set music_ itself; it is set here once a track
        // starts. The settings are noted only when it flips, not at each new track.
        const bool wanted = music_;
        music_ = true;
        if (!wanted)
            NoteSettings();
        std::string caption = player_.CurrentMediaName().value_or("");
        if (!skippedNote_.empty()) {
            caption = skippedNote_ + " - " + caption;
            skippedNote_.clear();
        }
        SetTicker(std::move(caption), true);
    }
    if (PlayerChanged)
        PlayerChanged();
}

void Jukebox::OnError() {
    // The player still points at the entry that failed, so this is its name. An unreadable
    // playlist leaves no entries and so no name.
    const auto name = player_.CurrentMediaName();
    const std::string prefix = name ? "ERROR for " + *name + ": " : "ERROR: ";
    const int count = player_.ErrorCount();
    SetTicker(prefix + (count > 0 ? player_.ErrorDescription(count - 1) : ""), true);
    if (PlayerChanged)
        PlayerChanged();
}

}  // namespace audio
