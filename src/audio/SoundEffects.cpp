// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects on the mixer: one chunk and one channel per effect.
#include "audio/SoundEffects.h"

namespace audio {

namespace {
constexpr std::string_view kIncome = "INCOME";
}

SoundEffects::SoundEffects(const bool& soundsEnabled, const platform::Clock& clock)
    : soundsEnabled_(soundsEnabled), clock_(clock) {}

SoundEffects::~SoundEffects() {
    FreeSounds();
}

void SoundEffects::InitSounds(const std::filesystem::path& gameDir, platform::EventLoop* loop) {
    FreeSounds();
    device_ = std::make_unique<platform::AudioDevice>();
    device_->Open(static_cast<int>(kEffects.size()));
    if (loop)
        device_->RestWhenSilent(*loop, kSilenceBeforeRestMs);
    // A closed device yields empty chunks, which play nothing.
    chunks_.reserve(kEffects.size());
    for (const EffectFile& e : kEffects)
        chunks_.emplace_back((gameDir / e.file).string());
    endsAt_.assign(kEffects.size(), 0);
}

std::optional<int> SoundEffects::ChannelOf(std::string_view name) {
    for (std::size_t i = 0; i < kEffects.size(); ++i)
        if (kEffects[i].name == name)
            return static_cast<int>(i);
    return std::nullopt;
}

bool SoundEffects::Loaded(std::string_view name) const {
    const auto channel = ChannelOf(name);
    return channel && static_cast<std::size_t>(*channel) < chunks_.size() &&
           chunks_[*channel].Valid();
}

void SoundEffects::PlaySound(std::string_view name) {
    if (!soundsEnabled_)
        return;
    const auto channel = ChannelOf(name);
    if (!channel || !Loaded(name) || !DeviceOpen())
        return;
    // An income sound already playing is never cut off.
    if (name == kIncome && StillPlaying(*channel))
        return;
    platform::PlayChunk(chunks_[*channel], *channel);
    endsAt_[*channel] = clock_.NowMs() + chunks_[*channel].DurationMs();
    started_.emplace_back(name);
}

bool SoundEffects::StillPlaying(int channel) const {
    return clock_.NowMs() < endsAt_[channel];
}

void SoundEffects::FreeSounds() {
    chunks_.clear();  // each chunk halts its channel before it goes
    endsAt_.clear();
    device_.reset();
}

}  // namespace audio
