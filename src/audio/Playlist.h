// SPDX-License-Identifier: GPL-3.0-or-later
// The jukebox's playlist file: which entries, in which order, written safely and read back.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace audio {

inline constexpr const char* kPlaylistName = "~Tolvane.m3u";

// The first list position for a random number in [0, 1): floor(random x count), kept within
// the list (0 for an empty list or a random number outside [0, 1)).
std::size_t StartPosition(double random, std::size_t count);

// The entries rotated to begin at start, continuing from the first after the last.
std::vector<std::string> Rotated(const std::vector<std::string>& entries, std::size_t start);

// Full paths of the files in musicDir, the list rotated to begin at start and continuing
// from the first after the last.
std::vector<std::string> RotatedEntries(const std::vector<std::string>& names,
                                        const std::filesystem::path& musicDir, std::size_t start);

// Writes one entry per line, each ended by CR LF, no header. An entry holding a control
// character (a line break in a file or folder name) is written as a "file://" URL with its
// unusual bytes percent-encoded, so that every name stays whole. An old file of that name is
// removed first and the new one is created exclusively without following links (mode 0600),
// so nothing planted at that name is written through. Empty on success, else the reason.
std::string WritePlaylistFile(const std::filesystem::path& file,
                              const std::vector<std::string>& entries);

// Reads an M3U playlist: one path per line, blank lines and "#" lines skipped, CR LF or LF
// line ends; a relative path counts from the playlist's folder; a "file://" URL is decoded. Empty error on success.
std::vector<std::string> ReadPlaylistFile(const std::filesystem::path& file, std::string& error);

}  // namespace audio
