// SPDX-License-Identifier: GPL-3.0-or-later
// Noise, filters, envelopes and mixing for the effect recipes.
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Wav.h"

namespace sound {

// Builds sounds as float buffers at kRate samples per second: sources and envelopes are evaluated
// sample by sample, mixed by addition, then scaled and faded. Noise and the filters keep state
// between calls, so samples must be processed in order.
Buffer Silence(float seconds) {
    return Buffer(static_cast<size_t>(seconds * kRate), 0.0f);
}

float Time(std::size_t i) {
    return static_cast<float>(i) / kRate;
}

float Noise::Next() {
    // Xorshift would stay at zero forever, which the constructor prevents by setting the seed's
    // lowest bit.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

LowPass::LowPass(float hz) {
    Set(hz);
}

void LowPass::Set(float hz) {
    a_ = 1.0f - std::exp(-2.0f * 3.14159265f * hz / kRate);
}

float LowPass::operator()(float x) {
    y_ += a_ * (x - y_);
    return y_;
}

HighPass::HighPass(float hz) : lp_(hz) {}

float HighPass::operator()(float x) {
    return x - lp_(x);
}

float Decay(float t, float attack, float tau) {
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / tau);
}

void MixIn(Buffer& dst, const Buffer& src, float at, float gain) {
    // Source samples that would run past the end of dst are dropped; dst never grows.
    size_t start = static_cast<size_t>(at * kRate);
    for (size_t i = 0; i < src.size() && start + i < dst.size(); ++i)
        dst[start + i] += src[i] * gain;
}

void Finish(Buffer& b, float peak) {
    float m = 0;
    for (float s : b)
        m = std::max(m, std::fabs(s));
    // A silent buffer is left alone, avoiding division by zero.
    if (m > 0)
        for (float& s : b)
            s *= peak / m;
    // At 22050 Hz this is 220 samples; the last one is multiplied by 0.
    size_t fade = std::min(b.size(), static_cast<size_t>(0.01f * kRate));
    for (size_t i = 0; i < fade; ++i)
        b[b.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace sound
