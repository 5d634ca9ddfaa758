// SPDX-License-Identifier: GPL-3.0-or-later
// The playlist player: entry order, skipping broken files, the end-of-track notice.
#include "audio/PlaylistPlayer.h"

#include <algorithm>
#include <filesystem>

#include "audio/Playlist.h"

namespace audio {

namespace {
// Plays a list of files one after another on the single music stream. Every start goes through
// StartEntry, whether it comes from a new playlist, a button, the end of a track or the skip
// timer. A failed start goes to Fail, which either arms skipTimer_ for the next entry or stops.
// While entries_ is not empty, index_ is a valid position in it.
constexpr int kMixerMaxVolume = 128;
constexpr std::size_t kKeptErrors = 100;
}  // namespace

PlaylistPlayer::PlaylistPlayer(platform::EventLoop& loop)
    : loop_(loop), skipTimer_(loop, kSkipDelayMs, [this] {
          // Switched off first, because a failing StartEntry arms the timer again and that must
          // stand.
          CancelSkip();
          if (!entries_.empty())
              StartEntry((index_ + 1) % entries_.size());
      }) {
    platform::SetMusicVolume((volume_ * kMixerMaxVolume + 50) / 100);
    platform::SetMusicFinishedHandler(&loop_, [this] { TrackFinished(); });
}

PlaylistPlayer::~PlaylistPlayer() {
    // The handler captures this, so it is removed before anything else is taken down.
    platform::SetMusicFinishedHandler(nullptr, nullptr);
    CancelSkip();
    platform::StopMusic();
    track_.reset();
}

void PlaylistPlayer::SetUrl(const std::string& playlistPath) {
    CancelSkip();
    platform::StopMusic();
    track_.reset();
    url_ = playlistPath;
    index_ = 0;
    failedInRow_ = 0;
    std::string error;
    // On a read error the list is empty, which makes Fail give up at once instead of arming the
    // timer.
    entries_ = ReadPlaylistFile(playlistPath, error);
    SetState(PlayState::Stopped);
    if (!error.empty()) {
        Fail(error);
        return;
    }
    if (AutoStart && !entries_.empty())
        StartEntry(0);
}

void PlaylistPlayer::Play() {
    if (state_ == PlayState::Playing || entries_.empty())
        return;
    CancelSkip();
    failedInRow_ = 0;
    StartEntry(index_);
}

void PlaylistPlayer::Stop() {
    CancelSkip();
    failedInRow_ = 0;
    platform::StopMusic();
    // Without a playlist the state stays as it is, so a closed player remains Undefined.
    if (!entries_.empty())
        SetState(PlayState::Stopped);
}

void PlaylistPlayer::Next() {
    if (entries_.empty())
        return;
    CancelSkip();
    failedInRow_ = 0;
    StartEntry((index_ + 1) % entries_.size());
}

void PlaylistPlayer::Previous() {
    if (entries_.empty())
        return;
    CancelSkip();
    failedInRow_ = 0;
    // The size is added before 1 is taken off because index_ is unsigned: from entry 0 of 5 this
    // gives 4.
    StartEntry((index_ + entries_.size() - 1) % entries_.size());
}

void PlaylistPlayer::Close() {
    CancelSkip();
    platform::StopMusic();
    track_.reset();
    entries_.clear();
    url_.clear();
    index_ = 0;
    failedInRow_ = 0;
    SetState(PlayState::Undefined);
}

void PlaylistPlayer::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    // Adding 50 rounds to the nearest mixer step: volume 2 gives 306 / 100 = 3, and 50 gives 64.
    platform::SetMusicVolume((volume_ * kMixerMaxVolume + 50) / 100);
}

std::optional<std::string> PlaylistPlayer::CurrentMediaName() const {
    if (entries_.empty())
        return std::nullopt;
    return std::filesystem::path(entries_[index_]).stem().string();
}

void PlaylistPlayer::TrackFinished() {
    // A notice that arrives after another track has already started is stale.
    if (state_ != PlayState::Playing || platform::MusicPlaying() || entries_.empty())
        return;
    if (index_ + 1 >= entries_.size() && !Loop) {
        SetState(PlayState::Stopped);
        return;
    }
    StartEntry((index_ + 1) % entries_.size());
}

void PlaylistPlayer::StartEntry(std::size_t index) {
    platform::StopMusic();
    track_.reset();
    // Set before loading, so an error is reported under the name of the entry that failed.
    index_ = index;
    auto track = std::make_unique<platform::MusicTrack>(entries_[index_]);
    if (!track->Valid()) {
        Fail(track->Error().empty() ? "The file cannot be played" : track->Error());
        return;
    }
    if (!platform::PlayMusic(*track, 0)) {
        const std::string why = platform::LastAudioError();
        Fail(why.empty() ? "The file cannot be played" : why);
        return;
    }
    // Moving the pointer leaves the track object itself in place while the stream plays it.
    track_ = std::move(track);
    // Any success ends the run of failures, so scattered broken files never stop the player.
    failedInRow_ = 0;
    SetState(PlayState::Playing);
}

void PlaylistPlayer::Fail(std::string description) {
    // Only the latest errors matter; an old game must not collect them without end.
    if (errors_.size() >= kKeptErrors)
        errors_.erase(errors_.begin());
    errors_.push_back(std::move(description));
    ++failedInRow_;
    // Give up after a whole round of failures; otherwise try the next entry a little later.
    const bool giveUp = entries_.empty() || failedInRow_ >= entries_.size() ||
                        (!Loop && index_ + 1 >= entries_.size());
    // With 3 broken entries and Loop on, the first two failures wait and try again; the third
    // makes failedInRow_ 3 and stops the player.
    SetState(giveUp ? PlayState::Stopped : PlayState::Waiting);
    if (!giveUp)
        skipTimer_.SetEnabled(true);
    // Raised last, so a handler that stops the player also cancels the skip just armed.
    if (Error)
        Error();
}

void PlaylistPlayer::SetState(PlayState s) {
    const bool changed = s != state_;
    state_ = s;
    // Playing is reported even when unchanged, because moving from one track to the next does not
    // alter the state but does alter the name to show.
    if (PlayStateChange && (changed || s == PlayState::Playing))
        PlayStateChange(s);
}

void PlaylistPlayer::CancelSkip() {
    skipTimer_.SetEnabled(false);
}

}  // namespace audio
