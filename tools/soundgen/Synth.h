// SPDX-License-Identifier: GPL-3.0-or-later
// Small synthesis helpers: deterministic noise, filters, envelopes and mixing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound {

using Buffer = std::vector<float>;

Buffer Silence(float seconds);
float Time(std::size_t i);  // seconds of sample i

// White noise in [-1, 1] from a fixed seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed | 1) {}
    float Next();

private:
    std::uint32_t state_;
};

// One-pole low-pass and high-pass filters with a cut-off in Hz.
class LowPass {
public:
    explicit LowPass(float hz);
    float operator()(float x);
    void Set(float hz);

private:
    float a_ = 0, y_ = 0;
};

class HighPass {
public:
    explicit HighPass(float hz);
    float operator()(float x);

private:
    LowPass lp_;
};

// exp(-t / tau) after an attack ramp of `attack` seconds.
float Decay(float t, float attack, float tau);

// Adds `src` into `dst` starting at `at` seconds, scaled by `gain`.
void MixIn(Buffer& dst, const Buffer& src, float at, float gain = 1.0f);
// Scales to the given peak and fades the last few milliseconds to silence.
void Finish(Buffer& b, float peak = 0.7f);

}  // namespace sound
