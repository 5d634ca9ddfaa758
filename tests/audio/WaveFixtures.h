// SPDX-License-Identifier: GPL-3.0-or-later
// Small wave files made on the spot: playable ones of a given length and broken ones.
#pragma once

#include <cstdint>
#include <string>

namespace audio::testing {

// A mono 8-bit 8000 Hz PCM wave of ms milliseconds (a quiet saw tone).
inline std::string WaveBytes(int ms) {
    const std::uint32_t rate = 8000, samples = rate * static_cast<std::uint32_t>(ms) / 1000;
    std::string b;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](std::uint16_t v) {
        b += static_cast<char>(v & 0xff);
        b += static_cast<char>(v >> 8);
    };
    b += "RIFF";
    u32(36 + samples);
    b += "WAVEfmt ";
    u32(16);
    u16(1);     // PCM
    u16(1);     // mono
    u32(rate);  // samples per second
    u32(rate);  // bytes per second
    u16(1);     // block align
    u16(8);     // bits per sample
    b += "data";
    u32(samples);
    for (std::uint32_t i = 0; i < samples; ++i)
        b += static_cast<char>(128 + static_cast<int>(i % 40) - 20);
    return b;
}

// Long enough that nothing ends by itself while a test runs.
inline std::string LongWave() {
    return WaveBytes(6000);
}

// Files that claim to be waves but cannot be decoded, each broken differently.
inline std::string NotAWave() {
    return "This is a text file, not a sound.\n";
}
inline std::string WaveWithoutFormat() {
    std::string b = "RIFF";
    b += std::string("\x1c\x00\x00\x00", 4);
    b += "WAVEdata";
    b += std::string("\x10\x00\x00\x00", 4);
    b += std::string(16, '\x80');
    return b;
}
inline std::string TruncatedWave() {
    return WaveBytes(100).substr(0, 20);
}

}  // namespace audio::testing
