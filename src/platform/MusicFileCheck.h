// SPDX-License-Identifier: GPL-3.0-or-later
// What a music file must be before the mixer may open it: small enough, and of a known kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Larger files are not opened at all: no music the game plays comes near it, and a decoder
// that reads or indexes a whole file would hold the game for seconds.
inline constexpr std::uint64_t kMusicFileLimit = std::uint64_t{512} << 20;

// How many leading bytes MusicKindOf looks at.
inline constexpr std::size_t kMusicHeaderBytes = 12;

// "WAV", "AIFF", "Ogg", "FLAC", "MP3" for a file beginning with those bytes, or empty for
// anything else (the mixer would otherwise try its module decoders, which read a whole file).
std::string_view MusicKindOf(std::string_view firstBytes);

}  // namespace platform
