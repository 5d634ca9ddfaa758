// SPDX-License-Identifier: GPL-3.0-or-later
// Sound output over SDL_mixer: device, effect chunks, music stream and its end notice.
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>

#include "platform/EventLoop.h"
#include "platform/FileDescriptor.h"
#include "platform/MusicFileCheck.h"
#include "platform/Timer.h"

namespace platform {

namespace {

// The output's format, kept while the device rests so that it opens again exactly alike and the
// loaded chunks (converted to that format when loaded) still fit it.
struct OutputFormat {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    int mixChannels = 0;
};
OutputFormat gFormat;
bool gResting = false;  // closed for silence; the next sound opens it again

bool DeviceOpen() {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&freq, &format, &channels) != 0;
}

struct MusicHook {
    std::mutex mutex;
    EventLoop* loop = nullptr;
    std::function<void()> handler;
};
MusicHook& Hook() {
    static MusicHook hook;
    return hook;
}
std::atomic<bool> gStopping{false};
int gMusicVolume = MIX_MAX_VOLUME;

// Runs on the audio thread (or inside Mix_HaltMusic): hand the notice to the loop.
void OnMusicFinished() {
    if (gStopping)
        return;
    MusicHook& hook = Hook();
    std::lock_guard lock(hook.mutex);
    if (hook.loop && hook.handler)
        hook.loop->Post([] {
            std::function<void()> handler;
            {
                std::lock_guard inner(Hook().mutex);
                handler = Hook().handler;
            }
            if (handler)
                handler();
        });
}

// 46 ms of sound per mix: half the wake-ups of 1024 frames for a town whose income sounds every
// day, and still heard as the same moment as the click or the booking that starts it.
constexpr int kBufferFrames = 2048;
Timer* gSilenceWatch = nullptr;  // the open device's watch, while it has one

void ApplyOutputSettings() {
    Mix_AllocateChannels(gFormat.mixChannels);
    Mix_VolumeMusic(gMusicVolume);
    Mix_HookMusicFinished(OnMusicFinished);
}

// The silence watch counts its period from now: a sound starts, or the device opens again.
void NoteSoundStarted() {
    if (gSilenceWatch)
        gSilenceWatch->Restart();
}

// True when the device is open, opening a resting one again in the format it had (and
// watching it for silence again, even if what woke it then plays nothing).
bool Awake() {
    if (!gResting)
        return DeviceOpen();
    if (Mix_OpenAudioDevice(gFormat.frequency, gFormat.format, gFormat.channels, kBufferFrames,
                            nullptr, 0) != 0)
        return false;
    gResting = false;
    ApplyOutputSettings();
    NoteSoundStarted();
    return true;
}

// Closes the open device when nothing sounds, so that its mixing thread stops waking 43 times
// a second to mix silence; the next sound or track opens it again.
void RestIfSilent() {
    if (!DeviceOpen() || Mix_Playing(-1) > 0 || Mix_PlayingMusic())
        return;  // still sounding: looked at again a period later
    Mix_CloseAudio();
    gResting = true;
    if (gSilenceWatch)
        gSilenceWatch->SetEnabled(false);
}

bool CurrentFormat(int& frequency, Uint16& format, int& channels) {
    if (gResting) {
        frequency = gFormat.frequency;
        format = gFormat.format;
        channels = gFormat.channels;
        return true;
    }
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

}  // namespace

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open(int channels) {
    if (open_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);  // whatever is available
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_QuerySpec(&gFormat.frequency, &gFormat.format, &gFormat.channels);
    gFormat.mixChannels = std::max(channels, 1);
    gResting = false;
    ApplyOutputSettings();
    open_ = true;
    return true;
}

void AudioDevice::RestWhenSilent(EventLoop& loop, std::uint32_t silentMs) {
    silenceWatch_ = std::make_unique<Timer>(
        loop, silentMs, [] { RestIfSilent(); }, open_);
    gSilenceWatch = silenceWatch_.get();
}

bool AudioDevice::Resting() const {
    return open_ && gResting;
}

void AudioDevice::Close() {
    if (!open_)
        return;
    gSilenceWatch = nullptr;
    silenceWatch_.reset();
    if (!gResting) {
        gStopping = true;
        Mix_HookMusicFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        gStopping = false;
        Mix_CloseAudio();
    }
    gResting = false;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

struct SoundChunk::Impl {
    Mix_Chunk* chunk = nullptr;
    ~Impl() {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
};

SoundChunk::SoundChunk(const std::string& path) : impl_(std::make_unique<Impl>()) {
    if (Awake())
        impl_->chunk = Mix_LoadWAV(path.c_str());
}
SoundChunk::~SoundChunk() {
    // A chunk must not be freed while a channel still plays it.
    if (impl_ && impl_->chunk && DeviceOpen())
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
            if (Mix_GetChunk(c) == impl_->chunk)
                Mix_HaltChannel(c);
}
SoundChunk::SoundChunk(SoundChunk&&) noexcept = default;
SoundChunk& SoundChunk::operator=(SoundChunk&&) noexcept = default;
bool SoundChunk::Valid() const {
    return impl_ && impl_->chunk;
}

std::uint32_t SoundChunk::DurationMs() const {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Valid() || !CurrentFormat(frequency, format, channels) || frequency <= 0 ||
        channels <= 0) {
        return 0;
    }
    const std::uint64_t bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (bytesPerFrame == 0) {
        return 0;
    }
    const std::uint64_t frames = impl_->chunk->alen / bytesPerFrame;
    return static_cast<std::uint32_t>(frames * 1000 / static_cast<std::uint64_t>(frequency));
}

void PlayChunk(const SoundChunk& chunk, int channel) {
    if (!chunk.Valid() || channel < 0 || channel >= ChannelCount() || !Awake())
        return;
    NoteSoundStarted();
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    Mix_PlayChannel(channel, chunk.GetImpl()->chunk, 0);
}

void StopChannel(int channel) {
    if (DeviceOpen() && channel >= 0 && channel < ChannelCount())
        Mix_HaltChannel(channel);
}

bool ChannelPlaying(int channel) {
    return DeviceOpen() && channel >= 0 && channel < ChannelCount() && Mix_Playing(channel);
}

int ChannelCount() {
    if (gResting)
        return gFormat.mixChannels;
    return DeviceOpen() ? Mix_AllocateChannels(-1) : 0;
}

struct MusicTrack::Impl {
    Mix_Music* music = nullptr;
    ~Impl() {
        if (music)
            Mix_FreeMusic(music);  // halts it first if it is playing
    }
};

MusicTrack::MusicTrack(const std::string& path) : impl_(std::make_unique<Impl>()) {
    if (!Awake()) {
        error_ = "No audio device";
        return;
    }
    // Decoded by what the file holds, whatever its name ends in: a wave named ".mp3" plays.
    // The file is looked at before the mixer gets it, through the one descriptor the mixer
    // then reads, so nothing can be swapped in between: it must be a regular file (a FIFO
    // would block the game until a writer came), no larger than the limit, and begin like a
    // format the game plays.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0) {
        error_ = std::strerror(errno);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        error_ = "Not a regular file";
        return;
    }
    if (static_cast<std::uint64_t>(st.st_size) > kMusicFileLimit) {
        error_ = "File too large for music (over " + std::to_string(kMusicFileLimit >> 20) + " MB)";
        return;
    }
    char header[kMusicHeaderBytes];
    const ssize_t got = ::pread(fd.Get(), header, sizeof header, 0);
    if (got < 0 || MusicKindOf(std::string_view(header, static_cast<std::size_t>(got))).empty()) {
        error_ = "Not a WAV, Ogg, FLAC or MP3 file";
        return;
    }
    ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
    FILE* stream = ::fdopen(fd.Get(), "rb");
    if (!stream) {
        error_ = std::strerror(errno);
        return;
    }
    fd.Release();  // the stream owns it now
    SDL_RWops* file = SDL_RWFromFP(stream, SDL_TRUE);
    if (!file) {
        ::fclose(stream);
        error_ = SDL_GetError();
        return;
    }
    impl_->music = Mix_LoadMUSType_RW(file, MUS_NONE, 1);
    if (!impl_->music)
        error_ = Mix_GetError();
}
MusicTrack::~MusicTrack() {
    if (impl_ && impl_->music) {
        gStopping = true;  // freeing a playing track is not the track finishing
        impl_.reset();
        gStopping = false;
    }
}
MusicTrack::MusicTrack(MusicTrack&&) noexcept = default;
MusicTrack& MusicTrack::operator=(MusicTrack&&) noexcept = default;
bool MusicTrack::Valid() const {
    return impl_ && impl_->music;
}

bool PlayMusic(const MusicTrack& track, int loops) {
    if (!track.Valid()) {
        SDL_SetError("%s", track.Error().empty() ? "No music loaded" : track.Error().c_str());
        return false;
    }
    if (!Awake())
        return false;
    NoteSoundStarted();
    gStopping = true;
    const int rc = Mix_PlayMusic(track.GetImpl()->music, loops < 0 ? -1 : loops + 1);
    gStopping = false;
    Mix_VolumeMusic(gMusicVolume);
    return rc == 0;
}

void StopMusic() {
    if (!DeviceOpen())
        return;
    gStopping = true;
    Mix_HaltMusic();
    gStopping = false;
}

void SetMusicVolume(int volume) {
    gMusicVolume = std::clamp(volume, 0, MIX_MAX_VOLUME);
    if (DeviceOpen())
        Mix_VolumeMusic(gMusicVolume);
}

int MusicVolume() {
    return gMusicVolume;
}

bool MusicPlaying() {
    return DeviceOpen() && Mix_PlayingMusic();
}

std::string LastAudioError() {
    return Mix_GetError();
}

void SetMusicFinishedHandler(EventLoop* loop, std::function<void()> handler) {
    std::lock_guard lock(Hook().mutex);
    Hook().loop = handler ? loop : nullptr;
    Hook().handler = std::move(handler);
}

}  // namespace platform
