// SPDX-License-Identifier: GPL-3.0-or-later
// Writes 16-bit PCM mono wave files.
#pragma once

#include <string>
#include <vector>

namespace sound {

inline constexpr int kRate = 22050;

// Samples in [-1, 1] are clipped and written as 16-bit PCM, mono, kRate Hz.
bool WriteWav(const std::string& path, const std::vector<float>& samples);

}  // namespace sound
