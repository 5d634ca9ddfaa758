// SPDX-License-Identifier: GPL-3.0-or-later
// Our own media player: an M3U playlist played in a loop on the mixer's music stream.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/EventLoop.h"
#include "platform/Timer.h"

namespace audio {

// Play states, numbered as the jukebox expects them.
enum class PlayState { Undefined = 0, Stopped = 1, Playing = 3, Waiting = 7 };

// Opens a playlist (URL), plays its entries one after another and starts again after the
// last (loop mode). A file that cannot be opened or decoded is recorded as an error, raises
// Error, and after kSkipDelayMs the next entry is tried; once every entry has failed in a row
// the player stops instead of trying forever. All of it runs on the event loop's thread; the
// end of a track arrives there through the mixer's notice.
class PlaylistPlayer {
public:
    static constexpr std::uint32_t kSkipDelayMs = 2000;

    explicit PlaylistPlayer(platform::EventLoop& loop);
    ~PlaylistPlayer();
    PlaylistPlayer(const PlaylistPlayer&) = delete;
    PlaylistPlayer& operator=(const PlaylistPlayer&) = delete;

    // settings.autoStart and the loop mode.
    bool AutoStart = true;
    bool Loop = true;

    // Opens the playlist file as the current playlist, from its first entry; plays it at once
    // with AutoStart. A playlist that cannot be read is an error.
    void SetUrl(const std::string& playlistPath);
    const std::string& Url() const { return url_; }

    // controls.play: resumes the current entry from its start; nothing while playing.
    void Play();
    // controls.stop.
    void Stop();
    // controls.next / controls.previous: the neighbouring entry (wrapping), played at once.
    void Next();
    void Previous();
    // Stops and lets go of the current media and playlist.
    void Close();

    // settings.volume, 0..100; other requests are clamped.
    int Volume() const { return volume_; }
    void SetVolume(int volume);

    PlayState State() const { return state_; }
    bool Playing() const { return state_ == PlayState::Playing; }
    const std::vector<std::string>& Entries() const { return entries_; }
    // Position of the current entry, or -1 without a playlist.
    int CurrentIndex() const { return entries_.empty() ? -1 : static_cast<int>(index_); }
    // Display name of the current entry (its file name without extension), if there is one.
    std::optional<std::string> CurrentMediaName() const;

    // Error.errorCount and Error.Item(i).errorDescription.
    int ErrorCount() const { return static_cast<int>(errors_.size()); }
    const std::string& ErrorDescription(int i) const { return errors_.at(i); }

    // Raised with the new state whenever it changes (3: a track has started playing).
    std::function<void(PlayState)> PlayStateChange;
    // Raised after an error has been recorded.
    std::function<void()> Error;

    // The current track came to its end by itself: go on with the next entry. Called by the
    // mixer's notice; ignored unless a track is playing and the stream has really stopped.
    void TrackFinished();

private:
    void StartEntry(std::size_t index);
    void Fail(std::string description);
    void SetState(PlayState s);
    void CancelSkip();

    platform::EventLoop& loop_;
    std::string url_;
    std::vector<std::string> entries_;
    std::size_t index_ = 0;
    std::unique_ptr<platform::MusicTrack> track_;
    PlayState state_ = PlayState::Undefined;
    int volume_ = 50;
    std::vector<std::string> errors_;
    std::size_t failedInRow_ = 0;
    platform::Timer skipTimer_;
};

}  // namespace audio
