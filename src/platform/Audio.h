// SPDX-License-Identifier: GPL-3.0-or-later
// Sound output: the mixer device, sound-effect chunks on channels, and one music stream.
#pragma once

#include <cstdint>

#include <functional>
#include <memory>
#include <string>

namespace platform {

class EventLoop;
class Timer;

// Opens the audio output for its lifetime. Without any device it stays closed and every
// audio call below quietly does nothing.
//
// With RestWhenSilent, the output closes after a period without any sound starting once
// nothing sounds any more, and the next sound or track opens it again in the same format (so
// an idle game does not mix silence); it still counts as open meanwhile.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool Open(int channels = 16);
    void Close();
    bool IsOpen() const { return open_; }
    // The loop must outlive the device.
    void RestWhenSilent(EventLoop& loop, std::uint32_t silentMs);
    bool Resting() const;

private:
    bool open_ = false;
    std::unique_ptr<Timer> silenceWatch_;
};

// A sound effect loaded whole from a file (WAV, OGG, ...).
class SoundChunk {
public:
    explicit SoundChunk(const std::string& path);
    ~SoundChunk();
    SoundChunk(SoundChunk&&) noexcept;
    SoundChunk& operator=(SoundChunk&&) noexcept;
    SoundChunk(const SoundChunk&) = delete;
    SoundChunk& operator=(const SoundChunk&) = delete;
    bool Valid() const;
    // How long the sound lasts at the device's format; 0 when not loaded.
    std::uint32_t DurationMs() const;

    struct Impl;
    Impl* GetImpl() const { return impl_.get(); }

private:
    std::unique_ptr<Impl> impl_;
};

// Plays chunk on channel from its beginning at full volume, cutting off whatever that
// channel played.
void PlayChunk(const SoundChunk& chunk, int channel);
void StopChannel(int channel);
bool ChannelPlaying(int channel);
int ChannelCount();

// A music file opened for streaming.
class MusicTrack {
public:
    explicit MusicTrack(const std::string& path);
    ~MusicTrack();
    MusicTrack(MusicTrack&&) noexcept;
    MusicTrack& operator=(MusicTrack&&) noexcept;
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;
    bool Valid() const;
    const std::string& Error() const { return error_; }  // why it could not be opened

    struct Impl;
    Impl* GetImpl() const { return impl_.get(); }

private:
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

// Starts track (loops extra repetitions; -1 forever). False with LastAudioError() on failure.
// The track must stay alive while it plays.
bool PlayMusic(const MusicTrack& track, int loops = 0);
void StopMusic();
void SetMusicVolume(int volume);  // 0..128, clamped
int MusicVolume();
bool MusicPlaying();
std::string LastAudioError();

// Called on the loop's thread, from its processing, whenever music ends by itself (not by
// StopMusic). nullptr removes the handler.
void SetMusicFinishedHandler(EventLoop* loop, std::function<void()> handler);

}  // namespace platform
