// SPDX-License-Identifier: GPL-3.0-or-later
// The nine short sound effects: loaded once from the Sounds folder, played by name.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace audio {

// One effect: its name as callers pass it and its file below the game folder.
struct EffectFile {
    std::string_view name;
    std::string_view file;
};

// How long the sound device stays open after the last sound or track started (and ended):
// long enough that a player's clicks do not open it again each time.
inline constexpr std::uint32_t kSilenceBeforeRestMs = 5000;

// In loading order; an effect's position is also its mixer channel.
inline constexpr std::array<EffectFile, 9> kEffects{{
    {"BEEP", "Sounds/Beep.wav"},
    {"ERROR", "Sounds/Error.wav"},
    {"BUILD", "Sounds/Construct.wav"},
    {"BLAST", "Sounds/Blast.wav"},
    {"INCOME", "Sounds/Income.wav"},
    {"FOOT1", "Sounds/Foot1.wav"},
    {"FOOT2", "Sounds/Foot2.wav"},
    {"SIREN", "Sounds/Siren.wav"},
    {"DESTROY", "Sounds/Destroy.wav"},
}};

// Owns the sound device and one chunk per effect, each played on a channel of its own, so
// two different effects sound together while a repeated one restarts. soundsEnabled is the
// player's switch, read at every request so that changing it takes effect at once. Whether an
// effect still plays is judged on the game's clock, so a run on a virtual clock hears the same
// thing every time, however fast the machine is.
class SoundEffects {
public:
    SoundEffects(const bool& soundsEnabled, const platform::Clock& clock);
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Opens the device and loads every effect from gameDir. Without a device, or for a file
    // that is missing or unreadable, the affected effects stay silent; nothing is reported.
    // With a loop, the device rests after kSilenceBeforeRestMs without a sound (and the loop
    // must outlive these effects).
    void InitSounds(const std::filesystem::path& gameDir, platform::EventLoop* loop = nullptr);
    // Plays the effect named exactly so (letter case counts) from its beginning at full
    // volume; "INCOME" is left alone while it still plays.
    void PlaySound(std::string_view name);
    // Releases the chunks and closes the device; nothing plays afterwards.
    void FreeSounds();

    bool DeviceOpen() const { return device_ && device_->IsOpen(); }
    bool Loaded(std::string_view name) const;
    // The channel an effect plays on, or nothing for an unknown name.
    static std::optional<int> ChannelOf(std::string_view name);
    // Every effect actually started, in order (a silenced or refused request is not listed).
    const std::vector<std::string>& Started() const { return started_; }

private:
    bool StillPlaying(int channel) const;

    const bool& soundsEnabled_;
    const platform::Clock& clock_;
    std::unique_ptr<platform::AudioDevice> device_;
    std::vector<platform::SoundChunk> chunks_;  // by effect position; empty until InitSounds
    std::vector<std::uint64_t> endsAt_;         // by effect position: when its last start ends
    std::vector<std::string> started_;
};

}  // namespace audio
