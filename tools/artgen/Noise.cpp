// SPDX-License-Identifier: GPL-3.0-or-later
// Integer hashing and value noise.
#include "Noise.h"

#include <cmath>

namespace art {

// Gives repeatable randomness in two forms. Hash scrambles a lattice point and seed, Hash01 scales
// that to a fraction, ValueNoise blends the fractions at four lattice corners and Fbm layers
// several such noises. Rng instead keeps a state that advances on each draw, so its results depend
// on the order of calls.
std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float Hash01(int x, int y, std::uint32_t seed) {
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the largest result stays
    // below 1.
    return static_cast<float>(Hash(x, y, seed) >> 8) / 16777216.0f;
}

namespace {

int Wrap(int v, int period) {
    if (period <= 0)
        return v;
    v %= period;
    // The C++ remainder keeps the sign of v: with period 4, -1 gives -1 and becomes 3.
    return v < 0 ? v + period : v;
}

float Smooth(float t) {
    // The slope is zero at t = 0 and t = 1, so neighbouring cells join without a crease.
    return t * t * (3 - 2 * t);
}

}  // namespace

float ValueNoise(float x, float y, std::uint32_t seed, int period) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = Smooth(x - fx), ty = Smooth(y - fy);
    float a = Hash01(Wrap(ix, period), Wrap(iy, period), seed);
    // Wrapping ix + 1 as well makes the last cell blend back into column 0, which hides the seam.
    float b = Hash01(Wrap(ix + 1, period), Wrap(iy, period), seed);
    float c = Hash01(Wrap(ix, period), Wrap(iy + 1, period), seed);
    float d = Hash01(Wrap(ix + 1, period), Wrap(iy + 1, period), seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fbm(float x, float y, std::uint32_t seed, int octaves, int period) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += ValueNoise(x, y, seed + o * 101u, period) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        // The lattice gets twice as fine, so the period in lattice cells doubles too; 0 stays 0
        // and never wraps.
        period *= 2;
        weight *= 0.5f;
    }
    // Dividing by the weights used keeps the range: two octaves sum to 0.75. At least one octave
    // is needed.
    return sum / total;
}

std::uint32_t Rng::Next() {
    // Zero would map to itself for ever; a non-zero state never reaches it.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Rng::Uniform(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(Next() >> 8) / 16777216.0f;
}

int Rng::Int(int lo, int hi) {
    // Needs hi >= lo; Int(2, 5) takes the remainder by 4 and gives 2 to 5.
    return lo + static_cast<int>(Next() % (hi - lo + 1));
}

}  // namespace art
