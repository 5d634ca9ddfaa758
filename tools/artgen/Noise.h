// SPDX-License-Identifier: GPL-3.0-or-later
// Deterministic hashing and smooth value noise (no library randomness, so output never varies).
#pragma once

#include <cstdint>

namespace art {

std::uint32_t Hash(int x, int y, std::uint32_t seed);
float Hash01(int x, int y, std::uint32_t seed);  // in [0, 1)

// Smooth value noise in [0, 1); with a period > 0 the noise repeats every `period` units.
float ValueNoise(float x, float y, std::uint32_t seed, int period = 0);
// Sum of octaves, each twice the frequency and half the weight; result in [0, 1).
float Fbm(float x, float y, std::uint32_t seed, int octaves, int period = 0);

// A small sequential generator for placing things.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    std::uint32_t Next();
    float Uniform(float lo, float hi);  // in [lo, hi)
    int Int(int lo, int hi);            // in [lo, hi]

private:
    std::uint32_t state_;
};

}  // namespace art
