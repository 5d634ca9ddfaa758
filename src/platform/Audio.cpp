// Sound output over SDL_mixer: device, effect chunks, music stream and its end notice.
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/EventLoop.h"

namespace platform {

namespace {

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
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(std::max(channels, 1));
    Mix_VolumeMusic(gMusicVolume);
    Mix_HookMusicFinished(OnMusicFinished);
    open_ = true;
    return true;
}

void AudioDevice::Close() {
    if (!open_)
        return;
    gStopping = true;
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    gStopping = false;
    Mix_CloseAudio();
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
    if (DeviceOpen())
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
    if (!Valid() || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 ||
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
    if (!chunk.Valid() || !DeviceOpen() || channel < 0 || channel >= ChannelCount())
        return;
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
    if (!DeviceOpen()) {
        error_ = "No audio device";
        return;
    }
    // Decoded by what the file holds, whatever its name ends in: a wave named ".mp3" plays.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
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
    if (!track.Valid() || !DeviceOpen()) {
        if (!track.Valid())
            SDL_SetError("%s", track.Error().empty() ? "No music loaded" : track.Error().c_str());
        return false;
    }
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
