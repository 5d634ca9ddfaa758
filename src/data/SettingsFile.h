// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as a player may keep it: read and replaced only when it is a plain file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace data {

// A settings file holds a few short lines; anything larger is no settings file of the game's.
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;

// What reading the settings file found.
struct SettingsFileText {
    std::optional<std::string> text;  // the whole file; nothing when missing or not usable
    std::string note;                 // why an existing file was not used (empty otherwise)
};

// Reads `file` when it is a regular file (or a symbolic link to one) of at most
// kSettingsFileLimit bytes. A FIFO, a device, a folder or a larger file is not read (nothing
// waits on it) and the note says why. Never throws.
SettingsFileText ReadSettingsFile(const std::filesystem::path& file);

// Puts `text` in the file's place: written to a new file of a unique name beside it, synced and
// renamed over it. A symbolic link (a settings file kept in a dotfiles folder) stays a link:
// the file it leads to is replaced. Only a missing file or a regular one within the size limit
// is replaced; anything else stays untouched and `note` says why. The new file keeps the old
// one's permission bits. False on any failure, with the old file unchanged; never throws.
bool ReplaceSettingsFile(const std::filesystem::path& file, const std::string& text,
                         std::string& note);

}  // namespace data
