// SPDX-License-Identifier: GPL-3.0-or-later
// Why the folder that holds the map store cannot be used, told in the player's words.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace store {

// Remembers, for the rest of the run, that the folder of `store` could not be made or written
// at the start, with the system's error number. SAVE and LOAD then say so instead of calling
// the store missing (reinstalling would not help).
void NoteStoreFolderProblem(const std::filesystem::path& store, int error);

// The message for a store whose folder was noted as unusable; nothing otherwise.
std::optional<std::string> StoreFolderProblem(const std::filesystem::path& store);

// The message for a store whose folder cannot be written now (checked with access(2), which
// also sees a read-only file system); nothing when it can.
std::optional<std::string> UnwritableStoreFolder(const std::filesystem::path& store);

}  // namespace store
